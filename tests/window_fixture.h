// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window of the game as a player sees it: shown, active, and its pixels, with the
// contrast of two colours as WCAG 2 weighs it.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "game_harness.h"

// The game's window named `name` ("frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"),
// shown and active with the focus where it opens with it; nullptr if it cannot be made
// the active window.
inline QWidget* openWindow(Game& game, const QString& name) {
    QWidget* window = nullptr;
    if (name == QLatin1String("frmCMain")) {
        window = &game.setup();
    } else if (name == QLatin1String("frmCMatch")) {
        game.screens.firstInnings.show();
        window = &game.firstInnings();
    } else if (name == QLatin1String("frmCMatch2")) {
        game.screens.chase.show();
        window = &game.chase();
    } else {
        game.screens.result.show();
        window = &game.result();
    }
    return activate(window) ? window : nullptr;
}

// The pixels of a widget, as its window would put it on the screen.
inline QImage pictureOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of a control (or of `part` of it, in its own coordinates) in a picture of its
// window, in the picture's pixels.
inline QRect boxIn(const QImage& picture, const QWidget* control, const QRect& part = {}) {
    const QRect inControl = part.isNull() ? control->rect() : part;
    const QRect inWindow = inControl.translated(control->mapTo(control->window(), QPoint(0, 0)));
    const qreal ratio = picture.devicePixelRatio();
    return QRect(std::lround(inWindow.x() * ratio), std::lround(inWindow.y() * ratio),
                 std::lround(inWindow.width() * ratio), std::lround(inWindow.height() * ratio));
}

// WCAG 2 relative luminance, and the contrast of two colours.
inline double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
