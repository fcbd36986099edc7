// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QStringList>

class QWidget;

// How much room the game's controls need to show their texts whole: across, by the
// texts' advances and the control's own chrome as its style draws it; down, by the texts'
// ink as Qt draws it at the screen's pixel ratio, clear of every frame.
namespace screens::measure {

// The pixels a button's focus frame covers inside its edge (a pixel in, two wide), and
// where its text starts to be clear of it.
inline constexpr int kButtonFrameInset = 1 + 2;

// What surrounds a control in its window, as far as its texts are concerned.
struct Surroundings {
    int room = 0;            // how wide it may grow, from its left edge
    bool textAfter = false;  // another control's text stands right after it in its row
    int sharedBelow = 0;     // rows at its bottom that the control below draws on
};

struct Fit {
    int width = 0;         // what the control needs across for every text
    bool whole = false;    // whether every text shows whole at this size and room
    int indent = -1;       // for a label, the indent it takes
    double inkHeight = 0;  // the tallest ink of its texts on one line
    QMargins inset;        // for an unframed label, the room it keeps for ink past its ends
    // For a label on one line, how far its ink (an underline too) reaches from the edge
    // its text starts at, whichever side that is: what must keep a space clear of the
    // text after it.
    int reach = 0;
    // For a push button, about how much its font may scale for its text's ink to keep
    // clear of the focus frame above and below, the line staying in the middle.
    double inkScale = 1;
};

// What a label, a drop-down or a push button needs across for its texts, and whether
// they show whole in `font` at `size`. `indent` is a label's indent as built. In a
// text, "0" stands for any digit: it is measured as the font's widest one, so "0000"
// covers every four-digit total.
Fit fitOf(const QWidget* control, int indent, const QStringList& texts, const QFont& font,
          QSize size, const Surroundings& around);

// Builds the fonts that fitOf() would measure `texts` in, at the control's pixel ratio,
// for each script of the texts, without measuring them. Qt builds the faces for a first
// family at a pixel size with the families of the first font that asks for them, and
// every later font at that size draws its Latin letters in them (see script_faces.h): a
// layout that passes a control over builds its fonts still, so that the others draw
// and measure as they would were it measured.
void buildFaces(const QWidget* control, const QStringList& texts, const QFont& font);

// Whether two fonts draw in the same faces at the same pixel sizes, at the control's
// pixel ratio too. Qt builds a font's faces at whole pixel sizes, so sizes a quarter
// point apart may draw, and so measure, alike.
bool drawnAlike(const QWidget* control, const QFont& first, const QFont& second);

// The font drawn `scale` times as large: its point size scaled, or its pixel size scaled
// and rounded.
QFont scaledFont(QFont font, double scale);

// A space of the font, which keeps one text apart from the next.
int spaceWidth(const QFont& font);

// A text as a control shows it on one line: line breaks (a pasted name may carry one)
// become spaces.
QString oneLine(QString text);

// A button's text as drawn: "&Start" shows "Start" with its "S" underlined.
QString shownText(const QString& text);

}  // namespace screens::measure
