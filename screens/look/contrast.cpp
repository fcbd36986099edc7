// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace screens {

namespace {

// `colour` a step darker or lighter, keeping its hue: lighter raises the value and, at
// full value, takes away saturation, as QColor::lighter does.
QColor stepped(const QColor& colour, bool darker) {
    float hue = 0;
    float saturation = 0;
    float value = 0;
    float alpha = 0;
    colour.getHsvF(&hue, &saturation, &value, &alpha);
    constexpr float kStep = 0.02f;
    if (darker) {
        value = std::max(0.0f, value - kStep);
    } else if (value < 1.0f) {
        value = std::min(1.0f, value + kStep);
    } else {
        saturation = std::max(0.0f, saturation - kStep);
    }
    return QColor::fromHsvF(hue, saturation, value, alpha);
}

QColor shiftedUntilItStandsOut(QColor colour, const QColor& ground, bool darker, double ratio) {
    while (contrast(colour, ground) < ratio) {
        const QColor next = stepped(colour, darker);
        if (next == colour) {
            break;  // black or white: as far as it goes
        }
        colour = next;
    }
    return colour;
}

}  // namespace

double luminance(QRgb colour) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[qRed(colour)] + 0.7152 * linear[qGreen(colour)] +
           0.0722 * linear[qBlue(colour)];
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a.rgb());
    const double lb = luminance(b.rgb());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor standOut(const QColor& accent, const QColor& ground, double ratio) {
    const bool lightGround = luminance(ground.rgb()) > kMiddleLuminance;
    const QColor preferred = shiftedUntilItStandsOut(accent, ground, lightGround, ratio);
    if (contrast(preferred, ground) >= ratio) {
        return preferred;
    }
    const QColor other = shiftedUntilItStandsOut(accent, ground, !lightGround, ratio);
    return contrast(other, ground) > contrast(preferred, ground) ? other : preferred;
}

}  // namespace screens
