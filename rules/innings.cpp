// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "innings.h"

#include "number_text.h"

namespace rules {

bool oversUsedUp(double overs, double oversChoice) {
    return overs >= oversChoice;
}

double wicketsInHand(double wicketsFallen) {
    return runtime::wholePart(10 - wicketsFallen);
}

ChaseEndings judgeChase(const Chase& chase) {
    ChaseEndings endings;
    if (chase.total > chase.target) {
        endings.add(ChaseEnding::TargetPassed);
        return endings;
    }
    if (oversUsedUp(chase.overs, chase.oversChoice)) {
        endings.add(ChaseEnding::OversUsedUp);
    }
    if (chase.wickets > 9) {
        endings.add(ChaseEnding::AllOut);
    }
    return endings;
}

const char* endingPrompt(ChaseEnding ending) {
    switch (ending) {
        case ChaseEnding::OversUsedUp:
            return "Overs Completed. Innings Over!";
        case ChaseEnding::AllOut:
            return "All Out. Innings Over!";
        case ChaseEnding::TargetPassed:
            break;
    }
    return "You won. Match Over!";
}

Result result(ChaseEnding ending, const Chase& chase) {
    if (ending == ChaseEnding::TargetPassed) {
        return {ResultKind::SecondSideWins, runtime::numberToText(chase.wicketsInHand)};
    }
    if (chase.total == chase.target) {
        return {ResultKind::Tie, {}};
    }
    return {ResultKind::FirstSideWins, runtime::numberToText(chase.target - chase.total)};
}

std::string resultSentence(ChaseEnding ending, const Chase& chase, std::string_view battingFirst,
                           std::string_view battingSecond) {
    const Result decided = result(ending, chase);
    std::string sentence;
    switch (decided.kind) {
        case ResultKind::SecondSideWins:
            sentence.append(battingSecond).append(" defeated ").append(battingFirst);
            sentence.append(" by ").append(decided.margin).append(" wickets. ");
            break;
        case ResultKind::Tie:
            sentence.append(battingFirst).append(" and ").append(battingSecond);
            sentence.append(" tied the match. ");
            break;
        case ResultKind::FirstSideWins:
            sentence.append(battingFirst).append(" defeated ").append(battingSecond);
            sentence.append(" by ").append(decided.margin).append(" runs. ");
            break;
    }
    return sentence;
}

}  // namespace rules
