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

Result result(ChaseEnding ending, const Chase& chase) {
    if (ending == ChaseEnding::TargetPassed) {
        return {ResultKind::SecondSideWins, runtime::numberToText(chase.wicketsInHand)};
    }
    if (chase.total == chase.target) {
        return {ResultKind::Tie, {}};
    }
    return {ResultKind::FirstSideWins, runtime::numberToText(chase.target - chase.total)};
}

}  // namespace rules
