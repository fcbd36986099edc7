// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace runtime {

std::string numberToText(double value) {
    // Two decimals at most, rounded, so 2.999 reads "3" and 0.001 reads "0".
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc()) {
        return {};  // only a value beyond 10^60 fails here; the game's figures never do
    }
    std::string text(buffer, end);
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";  // a tiny negative that rounds to nothing has no sign
    }
    return text;
}

std::optional<double> textToNumber(std::string_view text) {
    if (text.empty() || !(text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))) {
        return std::nullopt;
    }
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double wholePart(double value) {
    return std::floor(value);
}

std::optional<std::int16_t> toInt16(double value) {
    if (!(value >= std::numeric_limits<std::int16_t>::min() &&
          value <= std::numeric_limits<std::int16_t>::max()) ||
        value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace runtime
