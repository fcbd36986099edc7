// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

// A text laid out as the game's labels draw it, and what it takes: its advance, its
// lines and its ink. The labels draw through here and the layout measures through here,
// so what is measured is what is drawn. A text is shaped once for each font, direction,
// width and pixel ratio it is asked in, and drawn once to find its ink.
namespace screens::text {

// How a label lays a text out: on one line (a line break, which a pasted name may
// carry, shows as a space) or broken into lines at `width`; in the window's direction,
// whatever script the text starts with.
struct Setting {
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double width = 0;  // 0 for one line
    bool operator==(const Setting&) const = default;
};

// A text as laid out, in logical pixels about the top of its lines at its start: the
// left end of one line left to right, its right end right to left; the left edge of
// lines broken at a width.
struct Measure {
    double advance = 0;  // the widest line's
    double height = 0;   // the lines', as laid out one under the other
    double ascent = 0;   // the first line's, from its top to its baseline
    // The pixels it colours, drawn at the screen's pixel ratio, in whole device pixels;
    // empty where it draws nothing.
    QRectF ink;
};

// How a text's ink is found: by drawing it as the screen draws it; or, for a text that is
// only to be held, not drawn now (an entry of a list), from its glyphs' boxes as the
// font rounds them outward, without drawing (on a screen of ratio 1; drawn on others);
// or not at all.
enum class Ink { Drawn, Boxed, None };

// `text` laid out and drawn as `setting` says, at `ratio`. In a text measured for the
// room it takes, "0" stands for any digit: its advance is the font's widest digit's,
// and its ink every digit's.
Measure measure(const Setting& setting, const QString& text, double ratio, Ink how = Ink::Drawn);

// The same, laid out but not drawn: its ink stays empty.
Measure layOut(const Setting& setting, const QString& text);

// The same for each text, together: the widest advance, the tallest lines, and the ink
// of them all, each text from the same corner.
Measure measureAll(const Setting& setting, const QStringList& texts, double ratio);

// What a label drew: whether it cut the text with "…", and where its first line stands.
struct Drawn {
    bool cut = false;
    QRectF firstLine;
};

// Draws `text` as `setting` lays it out, from the start of `box` (its left edge, or
// its right one right to left) at its top. A text that `cut` lets be cut shows what
// fits of it and "…": one line at the box's width; lines, as many as the box's height
// holds, the last of them cut where more would follow, and any line with a word wider
// than the box cut at its edge.
Drawn draw(QPainter* painter, const Setting& setting, const QString& text, const QRect& box,
           bool cut);

// The ink of what `paint` draws about an origin, with `room` logical pixels all round a
// box of `size`, drawn at `ratio`: in logical pixels about that origin, in whole device
// pixels; empty where it draws nothing.
QRectF inkDrawn(QSizeF size, double room, double ratio,
                const std::function<void(QPainter*)>& paint);

// The rows QPainter draws the font's underline on, about the baseline.
QRectF underlineRows(const QFont& font, double ratio);

// A text on one line, as a label shows it: line breaks become spaces.
QString oneLine(QString text);

// A button's text as drawn: "&Start" shows "Start" with its "S" underlined.
QString shownText(const QString& text);

// A space of the font, which keeps one text apart from the next.
double spaceWidth(const QFont& font);

}  // namespace screens::text
