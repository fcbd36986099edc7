// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "over.h"

#include <cassert>
#include <cmath>

namespace rules {

namespace {

// Per level: the runs draw gives first..first+runsCount-1, the fate draw 1..fateCount.
struct LevelDraws {
    int runsCount;
    int runsFirst;
    int fateCount;
};
constexpr LevelDraws kLevels[] = {{3, 1, 20}, {4, 3, 11}, {6, 6, 5}};

const LevelDraws& drawsFor(AggressionLevel level) {
    assert(level >= kLowestAggression && level <= kHighestAggression);
    return kLevels[level - kLowestAggression];
}

// Reseeds from the clock, then gives first + floor(u * count). The product is never
// negative, so truncation is the floor.
std::int16_t drawWhole(runtime::RandomSource& source, int count, int first) {
    source.reseedFromClock();
    const double u = source.draw();
    return static_cast<std::int16_t>(static_cast<int>(u * count) + first);
}

}  // namespace

OverResult playOver(const Scoreboard& before, AggressionLevel level,
                    runtime::RandomSource& source) {
    const LevelDraws& draws = drawsFor(level);
    OverResult result{before, {}};
    Scoreboard& board = result.board;
    Over& over = result.over;

    // Both draws come first: the figures are worked out from them below, in the order
    // the rules give, and the clock readings do not wait on that arithmetic.
    over.runs = drawWhole(source, draws.runsCount, draws.runsFirst);
    over.fate = drawWhole(source, draws.fateCount, 1);

    board.total += over.runs;
    board.overs += 1;
    // The count was raised just above, so the divisor is at least 1 even after a
    // no ball or a wide has taken an earlier first over back to 0.
    board.runsPerOver = board.total / board.overs;

    switch (over.fate) {
        case kOutFate:
            over.event = OverEvent::Out;
            board.wickets += 1;
            break;
        case kNoBallFate:
            over.event = OverEvent::NoBall;
            board.total += kExtrasRuns;
            board.overs -= 1;
            break;
        case kWideFate:
            over.event = OverEvent::Wide;
            board.total += kExtrasRuns;
            board.overs -= 1;
            break;
        default:
            break;
    }
    return result;
}

const char* eventText(OverEvent event) {
    switch (event) {
        case OverEvent::Out:
            return "Out!";
        case OverEvent::NoBall:
            return "No Ball!";
        case OverEvent::Wide:
            return "Wide Ball!";
        case OverEvent::None:
            break;
    }
    return nullptr;
}

RunsRange runsRange(AggressionLevel level) {
    const LevelDraws& draws = drawsFor(level);
    return {draws.runsFirst, draws.runsFirst + draws.runsCount - 1};
}

int fateCount(AggressionLevel level) {
    return drawsFor(level).fateCount;
}

}  // namespace rules
