// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

#include "random_source.h"

namespace runtime {

// Seconds since midnight (UTC), in single precision: the reading an over reseeds from.
float timeOfDaySeconds();

// The game's random source. It is seeded once from the system's entropy; each reseed
// folds the clock reading into the stream without restarting it, so two draws within
// one clock tick still differ (a restart would tie each over's fate to its runs).
class ClockSeededRandom final : public RandomSource {
public:
    using Clock = float (*)();
    explicit ClockSeededRandom(Clock clock = timeOfDaySeconds);

    void reseed(float clockReading);
    void reseedFromClock() override { reseed(clock_()); }
    float draw() override;

private:
    Clock clock_;
    std::mt19937_64 engine_;
    std::uint64_t salt_ = 0;
};

}  // namespace runtime
