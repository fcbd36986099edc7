// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace screens {

// Every label of the game's windows: it shows its text exactly as given (a side's name
// as the player typed it, however long, in whatever script, with whatever characters it
// holds), unclipped within itself where a face's ink outgrows its line. It reads in the
// window's direction (the game's language), not its first letter's; it keeps to one
// line where it is one line high (a pasted line break shows as a space); and a label
// that shows what the player typed cuts what it cannot show whole with "…", with the
// whole text in its tooltip. Its text, and so its accessible name, stays the whole text
// as typed.
class NameLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Set for a label whose text the player chose (a side's name, the result sentence):
    // the layout grows for it only so far. The game's own texts are fitted whole by the
    // layout, so their labels, the figures among them, repainted on every press, draw
    // without first measuring whether they fit.
    void setShowsTypedText(bool typed) { typed_ = typed; }

    // Whether the text is shown cut, as last drawn.
    bool elided() const { return elided_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool typed_ = false;
    bool elided_ = false;
};

// A side's name ready to stand inside a sentence or caption of the game's language:
// kept apart from the words around it (Unicode's first-strong isolate) where its own
// direction could otherwise carry them along, and as it is everywhere else.
QString isolatedName(const QString& name);

}  // namespace screens
