// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QFont>
#include <QString>

// Qt's font metrics of a text, each worked out once while a window is laid out. Every
// one of them shapes the text afresh, which in some scripts (Nastaliq above all) costs
// more than drawing it, and a window asks the same of the same texts at every factor it
// tries; both team lists hold the same names. Each answer is Qt's first of the layout.
// The next layout asks again: which fonts were built and drawn before can change Qt's
// answers (Qt keeps one set of faces for fonts with the same first family at a size, see
// script_faces.h; and Qt 6.4 gives a Nastaliq glyph drawn in another window an advance a
// pixel wider until its box is asked for).
namespace screens::measured {

// What a measure is kept by: a text in a font, with every attribute and family of the
// font (QFont compares them all, where QFont::key() names the first family only and costs
// more to build than most measures), and what else the answer depends on.
struct Asked {
    QFont font;
    QString text;
    double at = 0;  // a pixel ratio or a width, where the answer depends on one
    int how = 0;
    bool operator==(const Asked&) const = default;
};
size_t qHash(const Asked& asked, size_t seed = 0) noexcept;

// Forgets every answer: a window calls it as it starts to lay itself out.
void forget();

// Forgets the answers for fonts of the size of `drawn`: the measuring calls it whenever
// it has drawn glyphs in it, after which Qt may answer otherwise for every font of that
// size.
void forgetAt(const QFont& drawn);

// Tells the measure that the glyphs of `text` were just boxed in `drawn` (the measuring
// asked Qt for their ink): Qt may then answer otherwise for every font of that size, so
// the answers for it are forgotten, all but the advances of texts whose own glyphs had
// been boxed there before they were measured, which stay as they are.
void boxedAt(const QFont& drawn, const QString& text);

// QFontMetricsF(font).horizontalAdvance(text).
double advance(const QFont& font, const QString& text);

// The digit that is widest in the font (the first of them where several are).
QChar widestDigit(const QFont& font);

// QFontMetrics(font).boundingRect(text).height().
int boundingHeight(const QFont& font, const QString& text);

}  // namespace screens::measured
