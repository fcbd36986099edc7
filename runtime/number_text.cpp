// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace runtime {

NumberText numberText(double value) {
    NumberText text{};
    // Most figures are whole (totals, overs, wickets, runs): their digits, the quick way.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        auto whole = static_cast<long long>(value);
        char digits[20];
        std::size_t count = 0;
        const bool negative = whole < 0;
        do {
            const long long digit = whole % 10;
            digits[count++] = static_cast<char>('0' + (negative ? -digit : digit));
            whole /= 10;
        } while (whole != 0);
        if (negative) {
            text.chars[text.size++] = '-';
        }
        while (count > 0) {
            text.chars[text.size++] = digits[--count];
        }
        return text;
    }
    // Two decimals at most, rounded, so 2.999 reads "3" and 0.001 reads "0".
    const auto [end, error] = std::to_chars(text.chars, text.chars + sizeof text.chars, value,
                                            std::chars_format::fixed, 2);
    if (error != std::errc()) {
        return {};  // only a value beyond 10^60 fails here; the game's figures never do
    }
    text.size = static_cast<std::size_t>(end - text.chars);
    const std::string_view written = text.view();
    if (written.find('.') != std::string_view::npos) {
        text.size = written.find_last_not_of('0') + 1;
        if (text.chars[text.size - 1] == '.') {
            --text.size;
        }
    }
    if (text.view() == "-0") {
        text.chars[0] = '0';  // a tiny negative that rounds to nothing has no sign
        text.size = 1;
    }
    return text;
}

std::string numberToText(double value) {
    return std::string(numberText(value).view());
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
