// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <deque>
#include <initializer_list>
#include <string>

#include "over.h"

// A random source that gives the u values a test lays down, and logs each reseed (R)
// and draw (D) so a test can see the order the over step asks for them.
class ScriptedDraws final : public runtime::RandomSource {
public:
    void script(std::initializer_list<float> values) { queue.insert(queue.end(), values); }

    void reseedFromClock() override { log += 'R'; }

    float draw() override {
        if (queue.empty()) {
            qFatal("the over asked for more draws than the test scripted");
        }
        log += 'D';
        const float u = queue.front();
        queue.pop_front();
        return u;
    }

    std::deque<float> queue;
    std::string log;
};

// The u that draws `value` from the `count` values starting at `first`.
inline float uFor(int value, int first, int count) {
    return (static_cast<float>(value - first) + 0.5f) / static_cast<float>(count);
}

// Lays down one over at a level that scores `runs` and draws the fate `fate`.
inline void scriptOver(ScriptedDraws& draws, rules::AggressionLevel level, int runs, int fate) {
    const rules::RunsRange range = rules::runsRange(level);
    draws.script({uFor(runs, range.lowest, range.highest - range.lowest + 1),
                  uFor(fate, 1, rules::fateCount(level))});
}

// Fate numbers that make no event, one per level (any value but 2, 3 and 5).
inline constexpr int kPlainFate = 1;
