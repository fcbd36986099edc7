// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How each aggression level pays: a million overs per level through the real over
// step and the real random source, beside the figures that follow exactly from the
// rules. Prints a Markdown table.
#include <cstdio>

#include "clock_seeded_random.h"
#include "over.h"

namespace {

constexpr long kOvers = 1'000'000;

struct Odds {
    double meanRuns;     // runs drawn per over (a press)
    double runsPerOver;  // long-run R.P.O.: total over counted overs, extras included
    double out, noBall, wide;
};

Odds exactOdds(rules::AggressionLevel level) {
    const rules::RunsRange range = rules::runsRange(level);
    const double meanRuns = (range.lowest + range.highest) / 2.0;
    const double each = 1.0 / rules::fateCount(level);
    // A no ball or a wide adds 2 runs and leaves the over to be played again.
    const double replayed = 2 * each;
    return {meanRuns, (meanRuns + rules::kExtrasRuns * replayed) / (1 - replayed), each, each,
            each};
}

Odds measuredOdds(rules::AggressionLevel level, runtime::RandomSource& source) {
    long runs = 0, outs = 0, noBalls = 0, wides = 0;
    rules::Scoreboard board;
    for (long i = 0; i < kOvers; ++i) {
        const rules::OverResult result = rules::playOver(board, level, source);
        board = result.board;
        runs += result.over.runs;
        outs += result.over.event == rules::OverEvent::Out;
        noBalls += result.over.event == rules::OverEvent::NoBall;
        wides += result.over.event == rules::OverEvent::Wide;
    }
    const double n = kOvers;
    return {runs / n, board.total / board.overs, outs / n, noBalls / n, wides / n};
}

}  // namespace

int main() {
    runtime::ClockSeededRandom source;
    std::printf("%ld overs per level, measured (exact)\n\n", kOvers);
    std::printf("| Level | Runs per press | R.P.O. over time | Out | No ball | Wide |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int level = rules::kLowestAggression; level <= rules::kHighestAggression; ++level) {
        const Odds m = measuredOdds(level, source);
        const Odds e = exactOdds(level);
        std::printf(
            "| %d | %.3f (%.3f) | %.3f (%.3f) | %.4f (1 in %d) | %.4f (1 in %d) | %.4f (1 in %d) "
            "|\n",
            level, m.meanRuns, e.meanRuns, m.runsPerOver, e.runsPerOver, m.out,
            rules::fateCount(level), m.noBall, rules::fateCount(level), m.wide,
            rules::fateCount(level));
    }
    return 0;
}
