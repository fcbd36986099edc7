// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match rules alone, with the real random source: one over step, and a whole
// 50-over match (first innings, then the chase to its end), against the floor of
// every over, its two clock readings. Prints Google Benchmark's report, then a row
// of a Markdown table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "clock_seeded_random.h"
#include "innings.h"
#include "over.h"

namespace {

void clockReadings(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(runtime::timeOfDaySeconds());
        benchmark::DoNotOptimize(runtime::timeOfDaySeconds());
    }
}
BENCHMARK(clockReadings);

void overStep(benchmark::State& state) {
    runtime::ClockSeededRandom source;
    rules::Scoreboard board;
    for (auto _ : state) {
        board = rules::playOver(board, 2, source).board;
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(overStep);

// Fifty overs a side at level 2; the chase stops when it is decided.
void fiftyOverMatch(benchmark::State& state) {
    runtime::ClockSeededRandom source;
    for (auto _ : state) {
        rules::Scoreboard first;
        while (!rules::oversUsedUp(first.overs, 50)) {
            first = rules::playOver(first, 2, source).board;
        }
        rules::Scoreboard chase;
        for (;;) {
            const double inHand = rules::wicketsInHand(chase.wickets);
            chase = rules::playOver(chase, 2, source).board;
            const rules::ChaseEndings endings = rules::judgeChase(
                {chase.total, first.total, chase.overs, 50, chase.wickets, std::int16_t(inHand)});
            if (!endings.empty()) {
                benchmark::DoNotOptimize(endings);
                break;
            }
        }
    }
}
BENCHMARK(fiftyOverMatch);

// Keeps each benchmark's median time per iteration, for the ratio at the end.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    // Fifteen runs of each, interleaved at random, so that a noisy moment on a shared
    // machine falls on all of them alike; the medians are compared.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=15";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double clock = reporter.nanoseconds["clockReadings"];
    const double over = reporter.nanoseconds["overStep"];
    std::printf(
        "| An over step, rules alone, against its two clock readings (median of 15) | "
        "%.1f ns | %.1f ns | %.2f | at most 2 |\n",
        over, clock, over / clock);
    std::printf("| A whole 50-over match, rules alone (median of 15) | %.1f us | | | |\n",
                reporter.nanoseconds["fiftyOverMatch"] / 1000);
    return 0;
}
