// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

namespace screens {

// Places a window's controls so that every text they can hold shows whole, whatever the
// desktop's font and whichever way its language reads.
//
// The controls were laid out for a narrow bitmap face at 8 points; a desktop's faces are
// wider and taller, and its font may be far larger. A control that would cut one of its
// texts grows to the right into the free space before the next control in its row (or
// the window's edge), never over it. Where even that is not enough, or where a text is
// taller than its box, the whole window is drawn larger: every place and size, the
// window's client size and the controls' own point sizes together, by the smallest
// factor at which every text fits. The desktop's font itself is never made smaller.
//
// In a right-to-left window every place is mirrored about the window's centre line, a
// control grows to the left, and labels start at the right.
class TextFit {
public:
    explicit TextFit(QWidget* window) : window_(window) {}

    // A label and every text it can show. In a text, "0" stands for any digit: it is
    // measured as the font's widest one, so "0000" covers every four-digit total.
    void add(QLabel* label, QStringList texts);
    // A drop-down and its entries.
    void add(QComboBox* box);
    // A button and its text.
    void add(QAbstractButton* button);

    // Lays the window out for the fonts and the layout direction it has now. The first
    // run takes every control's place as built as the table the rest is worked out
    // from; run it once the window holds all its controls, and again when the
    // desktop's font or the layout direction changes.
    void apply();

    // The factor the window is drawn at: 1 where the table's boxes hold every text.
    double scale() const { return scale_; }
    // Whether the window laid out at that factor would show every text whole that a
    // factor can bring into its box.
    bool holdsAt(double scale) const { return fits(layoutAt(scale), beyondHelp_); }

    // The smallest step between two factors tried, and the largest factor tried.
    static constexpr double kScaleStep = 1.0 / 64;
    static constexpr double kLargestScale = 4;

private:
    // A control of the window as it was built.
    struct Control {
        QPointer<QWidget> widget;
        QRect table;
        bool hasOwnFont;
        QFont ownFont;
        int indent;               // a label's, as built
        Qt::Alignment alignment;  // a label's, as built
    };
    // A control whose texts must show whole.
    struct Texts {
        QWidget* widget;
        QStringList texts;
        std::size_t control = 0;  // its index in controls_
    };
    // The window laid out at one factor, left to right.
    struct Layout {
        double scale = 1;
        int width = 0;
        std::vector<QRect> rects;  // one for each of controls_
        std::vector<QFont> fonts;
        std::vector<int> rooms;        // one for each of texts_: how wide it may grow
        std::vector<int> indents;      // one for each of controls_: a label's indent
        std::vector<std::size_t> cut;  // indexes into texts_ of the controls that cut a text
    };

    void takeTable();
    Layout layoutAt(double scale) const;
    static bool fits(const Layout& layout, const std::vector<std::size_t>& beyondHelp);
    Layout smallestFit(const std::vector<std::size_t>& beyondHelp) const;
    void shrinkToFit(std::size_t index, Layout& layout) const;
    void place(const Layout& layout);

    // What the window was last laid out for: the same again changes nothing.
    struct For {
        QFont font;
        Qt::LayoutDirection direction;
        double ratio;
        std::size_t texts;
        bool operator==(const For&) const = default;
    };

    QWidget* window_;
    std::optional<For> laidOutFor_;
    QSize tableSize_;
    std::vector<Control> controls_;
    std::vector<Texts> texts_;
    std::vector<std::size_t> beyondHelp_;  // indexes into texts_ no factor helps
    double scale_ = 1;
};

// Makes a drop-down's open list as wide as its widest entry, with room for the scroll
// bar it shows when the entries outnumber its rows.
void widenOpenList(QComboBox* box);

}  // namespace screens
