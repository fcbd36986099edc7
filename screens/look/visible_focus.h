// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <QProxyStyle>
#include <functional>

namespace screens {

// Marks one of the game's own windows: its push buttons and drop-downs get the marks
// below.
void markGameWindow(QWidget* window);

// The application's style, with the keyboard focus and the aggression level made plain
// to see on the game's own controls: the push buttons and drop-downs of its windows and
// the aggression bar. The focused one gets a frame in the palette's highlight colour,
// however the focus got there (a window opens with the focus on a control, and a
// keyboard player needs to see it from the start); the bar's thumb is filled with the
// highlight colour. Each is the highlight made darker or lighter, as little as it takes,
// until it stands out 3:1 (WCAG non-text contrast), or 4.5:1 in high contrast, from what
// the style itself paints beneath it, so it follows any theme. In high contrast each of
// those controls, and the message box's button, also gets an outline that stands out as
// much from the window. A disabled control, and everything else (the open lists, their
// scroll bars and items, the message box), is drawn by the wrapped style alone.
class VisibleFocusStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base`, which it takes over (QProxyStyle makes it its child).
    explicit VisibleFocusStyle(QStyle* base);
    // When the application sets another style in place of this one, that style is
    // wrapped in turn as soon as the change is done.
    ~VisibleFocusStyle() override;

    // Puts the style the application has now inside a VisibleFocusStyle, once: when it
    // is one already, nothing changes.
    static void install();

    // Whether the desktop asks for high contrast: then the marks stand out 4.5:1 rather
    // than 3:1, and each of the game's controls gets an outline that stands out as much.
    // The windows are drawn anew by the palette change that comes with it.
    static void setHighContrast(bool asked);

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
