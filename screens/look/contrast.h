// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace screens {

// What WCAG 2 asks: a control's parts against what lies around them (1.4.11), a text
// against its ground (1.4.3), and a text in enhanced contrast (1.4.6).
inline constexpr double kNonTextContrast = 3.0;
inline constexpr double kTextContrast = 4.5;
inline constexpr double kEnhancedTextContrast = 7.0;
// The luminance at which black and white stand out from a colour alike: above it a
// darker mark stands out more, below it a lighter one.
inline constexpr double kMiddleLuminance = 0.1791;

// WCAG 2 relative luminance of an sRGB colour, and the contrast of two colours.
double luminance(QRgb colour);
double contrast(const QColor& a, const QColor& b);

// `accent` made darker on a light ground, lighter on a dark one, keeping its hue, as
// little as it takes to stand out from `ground` by `ratio`. Where that way cannot get
// there the other is tried, and failing both, the nearer miss is taken.
QColor standOut(const QColor& accent, const QColor& ground, double ratio);

}  // namespace screens
