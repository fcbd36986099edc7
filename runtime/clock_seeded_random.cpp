// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock_seeded_random.h"

#include <cstring>
#include <ctime>

namespace runtime {

namespace {

std::mt19937_64 seededEngine() {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
}

}  // namespace

float timeOfDaySeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<float>(now.tv_sec % 86400) + static_cast<float>(now.tv_nsec) * 1e-9f;
}

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(clock), engine_(seededEngine()) {}

void ClockSeededRandom::reseed(float clockReading) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &clockReading, sizeof bits);
    // One odd multiply carries every bit of the reading up into the top bits, which are
    // the ones a draw keeps. The draws stay uniform and independent whatever the salt
    // is, because they come from the engine's stream, which a reseed never restarts.
    salt_ = (salt_ ^ bits) * 0x9e3779b97f4a7c15ULL;
}

float ClockSeededRandom::draw() {
    // The engine's stream goes on across reseeds; xor with the salt keeps it uniform.
    // The top 24 bits make a float in [0, 1) with every value exactly representable.
    const std::uint64_t bits = engine_() ^ salt_;
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

}  // namespace runtime
