// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <QProxyStyle>
#include <functional>

namespace screens {

// The application's own style, with the keyboard focus and the aggression bar's level
// made plain to see. The focused push button, drop-down or scroll bar gets a frame in
// the palette's highlight colour, however the focus got there (a window opens with the
// focus on a control, and a keyboard player needs to see it from the start); the
// scroll bar's thumb is filled with the highlight colour. Each is the highlight made
// darker or lighter, as little as it takes, until it stands out 3:1 (WCAG non-text
// contrast) from what the style itself paints beneath it, so it follows any theme.
class VisibleFocusStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a new instance of the style named `baseStyle`, which it owns.
    explicit VisibleFocusStyle(const QString& baseStyle);

    // Puts the application's style inside a VisibleFocusStyle, once: when it is one
    // already, nothing changes.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    // What `measure` finds the first time `key` is asked: what the base style paints
    // beneath a mark, measured once for each look of a control, not at every paint.
    QColor remembered(const QString& key, const std::function<QColor()>& measure) const;

    mutable QHash<QString, QColor> grounds_;
};

}  // namespace screens
