// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLayout>
#include <QRect>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

#include "name_label.h"

namespace screens {

// The layout of a window whose controls stand at the places of its design, drawn so that
// every text they show (and every text they may be asked to show) shows whole, at its
// kind's size, whatever the desktop's font, the pixel ratio and the language.
//
// The design is for a desktop font of 9 points. A larger desktop font draws the whole
// window larger by its factor: every place, and every text of a font of its own, whose
// size is its design's size times the factor (and never below the desktop's font). So
// every text of one kind (the headings, the figures, the buttons) has one size, in every
// window, whatever the language or a typed name.
//
// Where a text needs more room than its place, the controls make room: a control grows
// across and down as far as its texts need; those after it in its row move on in the
// reading direction, with the controls that stand in a column with them; a row moves
// down below a taller one; the gaps of the design stay, and neighbouring texts keep a
// space apart. The window grows to hold them. Each edge follows in closed form from the
// edges before it. Right to left, every place is mirrored about the window's centre.
//
// Qt runs it again whenever something it depends on changes: a font, the style, the
// layout direction, the pixel ratio, the text of a control whose texts are not all known
// in advance.
class DesignLayout final : public QLayout {
    Q_OBJECT
public:
    DesignLayout(QWidget* window, QSize designSize);
    ~DesignLayout() override;

    // A control at its place in the design (logical pixels at the design font), and the
    // texts it may show besides what it shows now: in a text, "0" stands for any digit,
    // so "0000" covers every four-digit total. A control whose `alternates` cover every
    // text it will show is held at its size between layouts, so that its new texts (every
    // over's figures) cost no layout; one whose texts change (a typed name) is laid out
    // again for each.
    enum class Texts { Known, Changing };
    void place(QWidget* control, const QRect& design, QStringList alternates = {},
               Texts texts = Texts::Known);
    // Controls that stand in one column, one under the other (a label over its box, a
    // heading over its figure): they move across together.
    void keepInColumn(std::initializer_list<const QWidget*> controls);

    // The desktop font the design is drawn for, and the factor the window is drawn at.
    static constexpr double kDesignPoints = 9;
    double scale() const { return scale_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override { return size_; }
    QSize minimumSize() const override { return QSize(0, 0); }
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
        std::optional<QFont> ownFont;  // as built
        int column;                    // the controls that move across with it
    };
    // What one control needs, and where it ends up, in reading order (its start is its
    // left edge left to right, its right edge right to left).
    struct Placed {
        QRect rect;
        int needWidth = 0;  // what its texts need across, whatever its design
        QFont font;
        QMargins padding;  // a label's room around its text, at its start, top, end
        std::optional<NameLabel::Underline> underline;
        int lineTop = 0;       // a label's, in its own pixels
        double inkBottom = 0;  // the lowest its text's ink (not its underline) reaches
        int belowInk = 0;      // what it keeps below its ink: a device pixel, its frame, seams
        double reach = 0;      // from its start edge, where its text's ink ends
        double lead = 0;       // and where it begins
        bool text = false;
    };

    QWidget* widget(std::size_t i) const { return controls_[i].item->widget(); }
    bool shows(std::size_t i) const;
    QStringList textsOf(const Control& control) const;
    void measure(std::size_t i, Placed& placed, double ratio) const;
    std::vector<Placed> lay();
    void apply(const std::vector<Placed>& placed);

    // What the window was last laid out for: the same again changes nothing.
    struct For {
        QString fonts;
        Qt::LayoutDirection direction;
        double ratio;
        QSize screen;
        QString texts;
        bool operator==(const For&) const = default;
    };
    For now() const;

    QSize designSize_;
    std::vector<Control> controls_;
    std::optional<For> laidOutFor_;
    double scale_ = 1;
    QSize size_;
};

}  // namespace screens
