// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "random_source.h"

namespace rules {

// The position of an innings screen's aggression bar: 1 (careful) to 3 (all out attack).
using AggressionLevel = int;
inline constexpr AggressionLevel kLowestAggression = 1;
inline constexpr AggressionLevel kHighestAggression = 3;

// The figures an innings screen shows. They are doubles because the board keeps them
// as numbers written to text; the counts always hold whole values.
struct Scoreboard {
    double total = 0;
    double overs = 0;
    double runsPerOver = 0;
    double wickets = 0;
};

enum class OverEvent { None, Out, NoBall, Wide };

// What one over drew: its runs, its fate number, and the event that fate made of it.
struct Over {
    std::int16_t runs = 0;
    std::int16_t fate = 0;
    OverEvent event = OverEvent::None;
};

struct OverResult {
    Scoreboard board;
    Over over;
};

// Plays one over at the given level: draws the runs, counts the over, works out the
// runs per over, then draws the fate number that may make it an out, a no ball or a
// wide. A no ball or a wide adds 2 runs and takes the over back off the count; the
// runs per over is not worked out again after that.
OverResult playOver(const Scoreboard& before, AggressionLevel level, runtime::RandomSource& source);

// The over display's text for an event ("Out!", "No Ball!", "Wide Ball!"), or
// nullptr when the over display shows the over's runs instead.
const char* eventText(OverEvent event);

// The runs a level can give in one over, lowest and highest.
struct RunsRange {
    int lowest;
    int highest;
};
RunsRange runsRange(AggressionLevel level);
// How many values the fate draw has at a level: 20, 11 or 5.
int fateCount(AggressionLevel level);

// Fate numbers that make an event; every other value leaves the over as it stands.
inline constexpr int kOutFate = 2;
inline constexpr int kNoBallFate = 5;
inline constexpr int kWideFate = 3;
inline constexpr double kExtrasRuns = 2;

}  // namespace rules
