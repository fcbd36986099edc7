// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

class QComboBox;

namespace screens {

// The layout of a window whose controls stand at fixed places of its design, drawn so
// that every text they show (and every text they may be asked to show) shows whole,
// whatever the desktop's font, pixel ratio and the language's direction.
//
// The design is for a narrow bitmap face at 8 points; a desktop's faces are wider and
// taller, and its font may be far larger. A control that would cut one of its texts
// grows to the right into the free space before the next control in its row (or the
// window's edge), never over it. Where even that is not enough, or where a text is
// taller than its box, the whole window is drawn larger: every place and size, the
// window's client size and the controls' own point sizes together, by the smallest
// factor on a grid at which every text fits, up to what the screen can show. The
// desktop's font itself is never made smaller. Right to left, every place is mirrored
// about the window's centre line and labels start at the right.
//
// Qt runs it again whenever something it depends on changes: a font, the style, the
// layout direction, a control's text (for the controls whose texts are not all known
// in advance).
class DesignLayout final : public QLayout {
    Q_OBJECT
public:
    DesignLayout(QWidget* window, QSize designSize);
    ~DesignLayout() override;

    // A control at its place in the design (logical pixels at the design font), and
    // the texts it may show besides what it shows now: in a text, "0" stands for any
    // digit, so "0000" covers every four-digit total. A control whose `alternates`
    // cover every text it will show is held at its size between layouts, so that its
    // new texts (every over's figures) cost no layout.
    enum class Texts { Known, Changing };
    void place(QWidget* control, const QRect& design, QStringList alternates = {},
               Texts texts = Texts::Known);

    // The factor the window is drawn at: 1 where the design's boxes hold every text.
    double scale() const { return scale_; }
    // Whether the window laid out at that factor shows every text whole that a factor
    // can bring into its box.
    bool holdsAt(double scale) const;
    // The largest factor the screen has room for.
    double largestScale() const;

    // Factors are chosen on this grid, up to the largest for the game's own texts.
    static constexpr double kScaleStep = 1.0 / 64;
    static constexpr double kLargestScale = 4;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;
    // Lays the window out again now, whatever it was laid out for last: for what a
    // window hears of itself (its font, style, direction, screen), once its controls
    // have heard it too.
    void relayOut();

private:
    struct Control {
        QWidgetItem* item;
        QRect design;
        QStringList alternates;
        Texts texts;
        bool hasOwnFont;
        QFont ownFont;
        int indent;               // a label's, as built
        Qt::Alignment alignment;  // a label's, as built
    };
    // The window laid out at one factor, left to right.
    struct Layout {
        double scale = 1;
        int width = 0;
        std::vector<QRect> rects;  // one for each control
        std::vector<QFont> fonts;
        std::vector<int> indents;
        std::vector<int> rooms;        // how wide each may grow
        std::vector<int> needs;        // what each needs across
        std::vector<double> inks;      // how tall the ink of its texts is
        std::vector<QMargins> insets;  // a label's room for ink past its text's ends
        std::vector<bool> textAfter;   // whether another's text stands right after it
        std::vector<int> reaches;      // how far a label's ink reaches
        std::vector<std::size_t> cut;  // the controls that cut a text
    };

    // Every text the control may show; without `typed`, only those the game gives it.
    QStringList textsOf(const Control& control, bool typed) const;
    // How much of the window a layout measures: every control; or those a factor can
    // help only until the first of them that cuts a text, which is enough to tell whether
    // a factor fits (nothing after that cut is measured or built). The fonts of the
    // controls a factor cannot help are built all the same where they are passed over.
    enum class Measure { Every, UntilCut };
    Layout layoutAt(double scale, bool typed, Measure measure = Measure::Every) const;
    bool fits(const Layout& layout) const;
    bool beyondHelp(std::size_t index) const;
    // `at1` is the window laid out at the design's size for the same texts.
    Layout smallestFit(const Layout& at1, double from, double largest, bool typed,
                       bool* found) const;
    Layout chooseLayout();
    Layout finish(Layout layout) const;
    void shrinkToFit(std::size_t index, Layout& layout) const;
    void apply(const Layout& layout);

    // What the window was last laid out for: the same again changes nothing.
    struct For {
        QString fonts;
        Qt::LayoutDirection direction;
        double ratio;
        QString texts;
        bool operator==(const For&) const = default;
    };
    For now() const;

    QSize designSize_;
    std::vector<Control> controls_;
    std::vector<std::size_t> beyondHelp_;  // the controls no factor helps
    std::vector<std::size_t> shrunk_;      // those of them drawn smaller
    std::vector<std::size_t> spaced_;      // those drawn smaller to keep a space clear
    std::optional<For> laidOutFor_;
    double scale_ = 1;
};

// Makes a drop-down's open list as wide as its widest entry, with room for the scroll
// bar it shows when the entries outnumber its rows.
void widenOpenList(QComboBox* box);

}  // namespace screens
