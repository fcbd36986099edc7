// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the game's figures turn into the texts its labels show, and back. Plain C++:
// the match rules use it without any toolkit.
namespace runtime {

// A whole number is plain digits with "-" first when negative ("10", "-4"). A fraction
// is written with at most two decimals, trailing zeros dropped and "." as the
// separator whatever the locale: 7/3 reads "2.33", 5/2 reads "2.5".
std::string numberToText(double value);

// The same text in a buffer of its own, for a caller that copies it straight on (a
// label's text) and has no use for a string of its own in between.
struct NumberText {
    char chars[64];
    std::size_t size;
    std::string_view view() const { return {chars, size}; }
};
NumberText numberText(double value);

// Reads a text the game wrote: digits with an optional leading "-" and an optional
// "." fraction. Anything else (empty, blanks, "+", exponents, words) is not a number.
std::optional<double> textToNumber(std::string_view text);

// The largest whole number not above the value.
double wholePart(double value);

// A whole-valued double as a 16-bit integer, or nothing when it does not fit or is
// not whole.
std::optional<std::int16_t> toInt16(double value);

}  // namespace runtime
