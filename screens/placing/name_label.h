// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QMargins>
#include <optional>

#include "text_lines.h"

namespace screens {

// Every label of the game's windows: it shows its text exactly as given (a side's name
// as the player typed it, however long, in whatever script, with whatever characters it
// holds), drawn as the measure lays it out (see text_lines.h): in the window's
// direction (the game's language), not its first letter's, on one line where it does
// not break its text into lines. A label that shows what the player typed cuts what it
// cannot show whole with "…", with the whole text in its tooltip. Its text, and so its
// accessible name, stays the whole text as typed.
class NameLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Set for a label whose text the player chose (a side's name, the result sentence).
    void setShowsTypedText(bool typed) { typed_ = typed; }
    bool showsTypedText() const { return typed_; }

    // Room the layout keeps between the label's edges (inside its frame and indent) and
    // its text's lines, for ink that reaches past them.
    void setTextPadding(const QMargins& padding);
    // Where its underline is drawn: rows about the top of its first line, clear of the
    // ink of its text, under the line's advance and as far again before its start as
    // its ink reaches there; without it, an underlined label draws none.
    struct Underline {
        double top = 0;
        double height = 0;
        double beforeStart = 0;
        bool operator==(const Underline&) const = default;
    };
    void setUnderline(std::optional<Underline> underline);

    // How the label lays its text out in its font, at its size.
    text::Setting setting() const;
    // The box its text's lines start in, in the label's own pixels.
    QRect textBox() const;
    // The same for a label of `size` in `font`, with that padding.
    QRect textBox(QSize size, const QFont& font, const QMargins& padding) const;

    // Whether the text is shown cut, as last drawn.
    bool elided() const { return elided_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool typed_ = false;
    bool elided_ = false;
    QMargins padding_;
    std::optional<Underline> underline_;
};

// A side's name ready to stand inside a sentence or caption of the game's language:
// kept apart from the words around it (Unicode's first-strong isolate) where its own
// direction could otherwise carry them along, and as it is everywhere else.
QString isolatedName(const QString& name);

}  // namespace screens
