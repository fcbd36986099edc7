// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rules {

// An innings has used up its overs once the count has reached the overs choice.
// "Reached or passed" rather than "equal", so that lowering the choice below the
// overs already bowled ends the innings at the next over instead of never.
bool oversUsedUp(double overs, double oversChoice);

// The figures a chase is judged on after an over, and the wickets it had in hand
// before that over (which is the margin when it wins).
struct Chase {
    double total = 0;
    double target = 0;
    double overs = 0;
    double oversChoice = 0;
    double wickets = 0;
    std::int16_t wicketsInHand = 0;
};

// Wickets in hand before an over: ten less the wickets fallen, whole part.
double wicketsInHand(double wicketsFallen);

enum class ChaseEnding { OversUsedUp, AllOut, TargetPassed };

// Which endings hold after a chase's over, in the order the player is told them.
// Passing the target decides the match on its own; otherwise running out of overs and
// losing the tenth wicket are each told, both when both hold.
class ChaseEndings {
public:
    void add(ChaseEnding ending) { endings_[count_++] = ending; }
    const ChaseEnding* begin() const { return endings_.data(); }
    const ChaseEnding* end() const { return endings_.data() + count_; }
    bool empty() const { return count_ == 0; }

private:
    std::array<ChaseEnding, 2> endings_{};
    std::size_t count_ = 0;
};
ChaseEndings judgeChase(const Chase& chase);

// How an ending decides the match, and by how much: runs the chase was short, wickets
// it had in hand, or nothing for a tie. The margin is the number's own text.
enum class ResultKind { FirstSideWins, SecondSideWins, Tie };
struct Result {
    ResultKind kind;
    std::string margin;
};
Result result(ChaseEnding ending, const Chase& chase);

}  // namespace rules
