// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "name_label.h"
#include "text_lines.h"

namespace screens {

namespace {

// A button's focus frame covers two pixels a pixel inside its edge: its text keeps clear
// of that, and a device pixel more.
constexpr int kButtonFrameInset = 1 + 2;
// Controls that stand apart in the design stay at least this far apart, or as far as
// the design has them where that is less.
constexpr int kNearestGap = 5;
// Where the text is typed, the line edit keeps two pixels each side and a column for
// the cursor.
constexpr int kLineEditMargins = 2 * 2 + 1;

// Sizes are whole pixels; a text a hair wider than its box would lose its last column.
int wholePixels(double width) {
    return static_cast<int>(std::ceil(width)) + 1;
}

int upToPixel(double length) {
    return static_cast<int>(std::ceil(length - 1e-6));
}

// A rectangle of the design drawn `scale` times as large: its edges are scaled, so that
// controls side by side stay side by side.
QRect scaled(const QRect& design, double scale) {
    const QPoint topLeft(qRound(design.x() * scale), qRound(design.y() * scale));
    const QPoint bottomRight(qRound((design.x() + design.width()) * scale),
                             qRound((design.y() + design.height()) * scale));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// Rows or columns two ranges share.
int shared(int firstStart, int firstEnd, int secondStart, int secondEnd) {
    return std::min(firstEnd, secondEnd) - std::max(firstStart, secondStart) + 1;
}

// What a control's style paints of its texts, drawn by `paint` at `size` and `ratio`:
// the same texts in the same font at the same size are drawn once a run.
template <class Paint>
QRectF styleInk(const QWidget* control, const QStringList& texts, const QFont& font, QSize size,
                double ratio, Paint paint) {
    static QHash<QString, QRectF> known;
    const QString key = control->style()->name() + control->metaObject()->className() + font.key() +
                        font.families().join(QLatin1Char(',')) + QString::number(size.width()) +
                        QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('@') +
                        QString::number(ratio) + texts.join(QChar(0x1F));
    const auto found = known.constFind(key);
    if (found != known.constEnd()) {
        return *found;
    }
    // With room all round for ink that reaches past the control's edges.
    const QRectF ink = text::inkDrawn(size, size.height(), ratio, [&](QPainter* painter) {
        painter->setFont(font);
        for (const QString& each : texts) {
            paint(painter, each);
        }
    });
    return known.insert(key, ink).value();
}

// How much a box whose text is centred down its height must grow at each end for that
// text's ink, from `top` to `bottom` of `height`, to keep `clear` of both ends: it grows
// by twice as much, its text moving down by half of it.
int centredGrowth(double top, double bottom, double height, double clear) {
    if (bottom <= top) {
        return 0;
    }
    return std::max({0, upToPixel(clear - top), upToPixel(bottom - (height - clear))});
}

}  // namespace

DesignLayout::DesignLayout(QWidget* window, QSize designSize)
    : QLayout(window), designSize_(designSize), size_(designSize) {
    setContentsMargins(0, 0, 0, 0);
    // The window stays as freely resizable as any; the layout sets its size only when
    // what it holds needs another.
    setSizeConstraint(QLayout::SetNoConstraint);
}

DesignLayout::~DesignLayout() {
    for (Control& control : controls_) {
        delete control.item;
    }
}

void DesignLayout::place(QWidget* control, const QRect& design, QStringList alternates,
                         Texts texts) {
    addChildWidget(control);
    std::optional<QFont> own;
    if (control->testAttribute(Qt::WA_SetFont)) {
        own = control->font();
    }
    controls_.push_back({new QWidgetItem(control), design, std::move(alternates), texts, own,
                         static_cast<int>(controls_.size())});
    control->setGeometry(design);
    laidOutFor_.reset();
    invalidate();
}

void DesignLayout::keepInColumn(std::initializer_list<const QWidget*> members) {
    int column = -1;
    for (const QWidget* member : members) {
        for (Control& control : controls_) {
            if (control.item->widget() == member) {
                column = column < 0 ? control.column : column;
                control.column = column;
            }
        }
    }
    laidOutFor_.reset();
    invalidate();
}

void DesignLayout::addItem(QLayoutItem* item) {
    // Every control comes with its place in the design, through place().
    delete item;
}

int DesignLayout::count() const {
    return static_cast<int>(controls_.size());
}

QLayoutItem* DesignLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? controls_[static_cast<std::size_t>(index)].item
                                         : nullptr;
}

QLayoutItem* DesignLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem* item = controls_[static_cast<std::size_t>(index)].item;
    controls_.erase(controls_.begin() + index);
    laidOutFor_.reset();
    return item;
}

bool DesignLayout::shows(std::size_t i) const {
    return !widget(i)->isHidden();
}

QStringList DesignLayout::textsOf(const Control& control) const {
    const QWidget* shown = control.item->widget();
    QStringList texts = control.alternates;
    if (const auto* label = qobject_cast<const QLabel*>(shown)) {
        if (texts.isEmpty() || control.texts == Texts::Changing) {
            texts << label->text();
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(shown)) {
        texts << button->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(shown)) {
        // The entries of its list; a name typed into it scrolls as a text field does.
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    }
    return texts;
}

void DesignLayout::measure(std::size_t i, Placed& placed, double ratio) const {
    QWidget* control = widget(i);
    const QStringList texts = textsOf(controls_[i]);
    const QFont& font = placed.font;
    const QSize size = placed.rect.size();
    // A device pixel; where a logical pixel is no whole number of them, a glyph lands a
    // device pixel either way by where its control stands, and one more is kept.
    const bool whole = std::abs(ratio - std::round(ratio)) < 1e-6;
    const double spare = whole ? 0 : 1 / ratio;
    const double clear = 1 / ratio + spare;
    const Qt::LayoutDirection direction = parentWidget()->layoutDirection();
    const bool rightToLeft = direction == Qt::RightToLeft;
    if (auto* label = qobject_cast<NameLabel*>(control)) {
        placed.text = true;
        const int frame = label->frameWidth();
        const QRect box = label->textBox(size, font, {});
        const int start = rightToLeft ? size.width() - box.right() - 1 : box.x();
        const int end = size.width() - box.width() - start;
        const int below = size.height() - box.bottom() - 1;
        // Where the control below draws on its bottom rows, the ink keeps clear of them.
        int sharedBelow = 0;
        for (std::size_t other = 0; other < controls_.size(); ++other) {
            const QRect& mine = controls_[i].design;
            const QRect& next = controls_[other].design;
            if (other != i && shows(other) && next.y() > mine.y() && next.y() <= mine.bottom() &&
                shared(mine.x(), mine.right(), next.x(), next.right()) > 1) {
                sharedBelow = std::max(sharedBelow, mine.bottom() - next.y() + 1);
            }
        }
        const text::Setting setting{font, direction, label->wordWrap() ? double(box.width()) : 0};
        const text::Measure measure = text::measureAll(setting, texts, ratio);
        const int padTop = std::max(0, upToPixel(frame + clear - box.y() - measure.ink.top()));
        if (font.underline()) {
            // The underline where QPainter puts it, or a device pixel below the lowest ink
            // where marks hang that far.
            const QRectF rows = text::underlineRows(font, ratio);
            const double top = std::max(std::round((measure.ascent + rows.y()) * ratio) / ratio,
                                        measure.ink.bottom() + clear);
            // Under the ink before the text's start too, to the whole pixel.
            const double overStart = rightToLeft ? measure.ink.right() : -measure.ink.left();
            placed.underline =
                NameLabel::Underline{top, rows.height(), std::ceil(std::max(0.0, overStart))};
        }
        placed.lineTop = box.y() + padTop;
        // Lines broken at a width are shown whole, each as tall as its line; one line, as
        // far down as its ink.
        placed.inkBottom = label->wordWrap() ? std::max(measure.ink.bottom(), measure.height)
                                             : measure.ink.bottom();
        placed.belowInk = below + sharedBelow;
        placed.padding = QMargins(0, padTop, 0, 0);
        if (label->wordWrap()) {
            return;  // its lines break at its width
        }
        // The ink past the text's start keeps a device pixel inside the label; the ink
        // after it, a device pixel before its end.
        const double overStart = rightToLeft ? measure.ink.right() : -measure.ink.left();
        const double reach = std::max(rightToLeft ? -measure.ink.left() : measure.ink.right(),
                                      font.underline() ? measure.advance : 0.0);
        const double before = placed.underline ? placed.underline->beforeStart : overStart;
        const int padStart = overStart > spare ? std::max(0, upToPixel(before + clear - start)) : 0;
        const int across = std::max(wholePixels(measure.advance), upToPixel(reach + clear));
        placed.needWidth = start + padStart + across + end;
        placed.rect.setWidth(std::max(size.width(), placed.needWidth));
        placed.padding = QMargins(padStart, padTop, 0, 0);
        // An underline is ink too: from the text's start (or its ink before it) to the
        // end of its advance.
        placed.reach = start + padStart + reach;
        placed.lead = start + padStart - (font.underline() ? std::max(0.0, overStart) : overStart);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.fontMetrics = QFontMetrics(font);
        // As it stands with the focus: enabled, and not held down.
        option.state =
            (option.state | QStyle::State_Enabled) & ~(QStyle::State_Sunken | QStyle::State_On);
        const auto contentsAt = [&](QSize at) {
            option.rect = QRect(QPoint(0, 0), at);
            return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        };
        const text::Measure line = text::layOut({font, direction, 0}, text::shownText(option.text));
        const double inset = kButtonFrameInset + clear;
        // Across, its text and the style's chrome; down, room for the whole line first
        // (QPainter cuts a line taller than its box), then for its ink as the style
        // draws it, the access key's underline too.
        QSize grown = size;
        const int chrome = size.width() - contentsAt(size).width();
        grown.setWidth(std::max({size.width(), wholePixels(line.advance) + chrome,
                                 wholePixels(line.advance) + 2 * upToPixel(inset)}));
        const int tall = upToPixel(line.height) - contentsAt(grown).height();
        if (tall > 0) {
            grown.rheight() += tall + tall % 2;
        }
        QStyleOptionButton label = option;
        label.rect = contentsAt(grown);
        const QRectF ink =
            styleInk(button, texts, font, grown, ratio, [&](QPainter* painter, auto&) {
                button->style()->drawControl(QStyle::CE_PushButtonLabel, &label, painter, button);
            });
        const int down = centredGrowth(ink.top(), ink.bottom(), grown.height(), inset);
        const int across = centredGrowth(ink.left(), ink.right(), grown.width(), inset);
        placed.rect.setSize(grown + QSize(2 * across, 2 * down));
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.rect = QRect(QPoint(0, 0), size);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        double widest = 0;
        int down = 0;
        const QFontMetrics metrics(font);
        double tallest = 0;
        for (const QString& entry : texts) {
            // Where the style draws the text (a list you only pick from), its ink is
            // found as the style draws it, below.
            const text::Ink how = !box->isEditable()            ? text::Ink::None
                                  : entry == box->currentText() ? text::Ink::Drawn
                                                                : text::Ink::Boxed;
            const text::Measure measure = text::measure({font, direction, 0}, entry, ratio, how);
            widest = std::max(widest, measure.advance);
            tallest = std::max(tallest, measure.height);
            if (box->isEditable()) {
                // As a line edit places its line: centred as the font's height, or the
                // text's own box where that is taller, its baseline at the font's ascent.
                // The box holds the ascent and descent of the faces that draw the text
                // and (as Qt counts them) its glyphs: where those may reach past the
                // font's height, the text is kept clear at either end of what it may be,
                // rather than shaped again to ask.
                const double above = std::max(measure.ascent, measure.ascent - measure.ink.top());
                const double below = std::max(measure.height - measure.ascent,
                                              measure.ink.bottom() - measure.ascent);
                const bool within = above + below <= metrics.height() - 0.5;
                const int lowest = metrics.height();
                const int highest = within ? lowest : std::max(lowest, qRound(above + below) + 2);
                const auto top = [&](int lineHeight) {
                    return (field.height() - lineHeight + 1) / 2 -
                           (qRound(measure.ascent) - metrics.ascent());
                };
                down = std::max(
                    down, centredGrowth(top(highest) + measure.ink.top(),
                                        top(lowest) + measure.ink.bottom(), field.height(), clear));
            }
        }
        QSize grown = size;
        if (!box->isEditable()) {
            // Its text as the style draws it, in a field tall enough for the whole line
            // (QPainter cuts a line taller than its box).
            const int tall = upToPixel(tallest) - field.height();
            grown.rheight() += tall > 0 ? tall + tall % 2 : 0;
            option.rect = QRect(QPoint(0, 0), grown);
            const QRect taller = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, box);
            const QRectF ink = styleInk(
                box, texts, font, grown, ratio, [&](QPainter* painter, const QString& entry) {
                    QStyleOptionComboBox shown = option;
                    shown.currentText = entry;
                    box->style()->drawControl(QStyle::CE_ComboBoxLabel, &shown, painter, box);
                });
            down = centredGrowth(ink.top() - taller.y(), ink.bottom() - taller.y(), taller.height(),
                                 clear);
        }
        const int chrome =
            size.width() - field.width() + (box->isEditable() ? kLineEditMargins : 0);
        placed.rect.setSize(
            QSize(std::max(size.width(), wholePixels(widest) + chrome), grown.height() + 2 * down));
    }
}

std::vector<DesignLayout::Placed> DesignLayout::lay() {
    QWidget* window = parentWidget();
    const double ratio = window->devicePixelRatioF();
    const QFont windowFont = window->font();
    const double points =
        windowFont.pointSizeF() > 0 ? windowFont.pointSizeF() : QFontInfo(windowFont).pointSizeF();
    scale_ = std::max(1.0, points / kDesignPoints);
    const std::size_t count = controls_.size();

    // Each control at its design place and size, in its kind's font, grown for its texts.
    std::vector<Placed> placed(count);
    std::vector<QRect> design(count);
    for (std::size_t i = 0; i < count; ++i) {
        design[i] = scaled(controls_[i].design, scale_);
    }
    // Neighbours that share a one-pixel seam in the design share one pixel still.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            const QRect seam = controls_[i].design.intersected(controls_[j].design);
            if (i == j || seam.isEmpty()) {
                continue;
            }
            if (seam.width() == 1 && controls_[i].design.x() < controls_[j].design.x()) {
                design[i].setRight(design[j].left());
            }
            if (seam.height() == 1 && controls_[i].design.y() < controls_[j].design.y()) {
                design[i].setBottom(design[j].top());
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        placed[i].rect = design[i];
        // Each control in its kind's font first, and measured in the font it then has
        // (resolved against the window's, as Qt resolves a control's font).
        QWidget* control = widget(i);
        if (const auto& own = controls_[i].ownFont) {
            QFont kind = *own;
            kind.setPointSizeF(std::max(own->pointSizeF() * scale_, points));
            if (control->font() != kind) {
                control->setFont(kind);
            }
        }
        placed[i].font = control->font();
        if (shows(i)) {
            measure(i, placed[i], ratio);
        }
    }
    // The labels of one kind in one row (the headings) keep their texts and underlines
    // on one line; each is as tall as its text and underline need.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (placed[i].underline && placed[j].underline && controls_[i].ownFont &&
                controls_[j].ownFont && *controls_[i].ownFont == *controls_[j].ownFont &&
                design[i].y() == design[j].y()) {
                const int lower = placed[j].padding.top() - placed[i].padding.top();
                if (lower > 0) {
                    placed[i].padding.setTop(placed[j].padding.top());
                    placed[i].lineTop += lower;
                }
                placed[i].underline->top =
                    std::max(placed[i].underline->top, placed[j].underline->top);
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (shows(i) && qobject_cast<const NameLabel*>(widget(i))) {
            const auto& underline = placed[i].underline;
            const double bottom =
                underline ? std::max(placed[i].inkBottom, underline->top + underline->height)
                          : placed[i].inkBottom;
            placed[i].rect.setHeight(
                std::max(placed[i].rect.height(),
                         placed[i].lineTop + upToPixel(bottom + 1 / ratio) + placed[i].belowInk));
        }
    }

    // The window keeps past its last control the smaller of its design's margins before
    // the first and after the last.
    QRect used;
    for (std::size_t i = 0; i < count; ++i) {
        used |= shows(i) ? controls_[i].design : QRect();
    }
    const QSize margins(
        qRound(std::min(used.x(), designSize_.width() - used.right() - 1) * scale_),
        qRound(std::min(used.y(), designSize_.height() - used.bottom() - 1) * scale_));
    const QScreen* screen = window->screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1 << 20, 1 << 20);

    // A sentence of typed names grows down no further than the screen's room below its
    // design's other rows; a typed name across, than the room after its place.
    for (std::size_t i = 0; i < count; ++i) {
        const auto* label = qobject_cast<const NameLabel*>(widget(i));
        if (label && label->showsTypedText() && label->wordWrap()) {
            const int others =
                qRound((designSize_.height() - controls_[i].design.height()) * scale_);
            placed[i].rect.setHeight(std::max(
                design[i].height(), std::min(placed[i].rect.height(), room.height() - others)));
        }
    }

    // Across: each control after another in its row starts after its neighbour's end and
    // the design's gap between them (or the seam they share), and its text a space after
    // the neighbour's ink; every control of its column moves with it. Then down, the
    // same for each row below a control it stands under. Every move is to the end or
    // down, so a pass over the pairs for each control settles them.
    const auto solve = [&](auto inRow, auto after, auto start, auto extent, auto group,
                           auto textGap) {
        const int nearestGap = qRound(kNearestGap * scale_);
        std::vector<int> shift(count, 0);
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t nearest = count;
            for (std::size_t j = 0; j < count; ++j) {
                if (j != i && shows(i) && shows(j) && inRow(i, j) && after(i, j) &&
                    (nearest == count || start(design[j]) < start(design[nearest]))) {
                    nearest = j;
                }
            }
            for (std::size_t j = 0; j < count; ++j) {
                // Every control that starts where the nearest does.
                if (nearest < count && j != i && shows(j) && inRow(i, j) && after(i, j) &&
                    start(design[j]) == start(design[nearest])) {
                    pairs.emplace_back(i, j);
                }
            }
        }
        for (std::size_t pass = 0; pass <= count; ++pass) {
            bool moved = false;
            for (const auto& [i, j] : pairs) {
                const int from = start(design[i]) + shift[group(i)];
                // A control grows into the free space after it; the next one moves on
                // where less than the nearest gap would be left (or a seam they share).
                const int gap =
                    std::min(start(design[j]) - start(design[i]) - extent(design[i]), nearestGap);
                const int wanted =
                    std::max(from + extent(placed[i].rect) + gap, from + textGap(i, j)) -
                    start(design[j]);
                if (wanted > shift[group(j)]) {
                    shift[group(j)] = wanted;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
        return shift;
    };
    const std::vector<int> across = solve(
        [&](std::size_t i, std::size_t j) {
            return shared(design[i].y(), design[i].bottom(), design[j].y(), design[j].bottom()) > 1;
        },
        [&](std::size_t i, std::size_t j) { return design[j].x() > design[i].x(); },
        [](const QRect& r) { return r.x(); }, [](const QRect& r) { return r.width(); },
        [&](std::size_t i) { return std::size_t(controls_[i].column); },
        [&](std::size_t i, std::size_t j) {
            if (!placed[i].text || !placed[j].text) {
                return 0;
            }
            // Inks are whole pixels: a space of them, in whole pixels.
            const double space = std::floor(text::spaceWidth(placed[i].font));
            return upToPixel(placed[i].reach + space - placed[j].lead);
        });
    std::vector<std::size_t> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (design[j].y() == design[i].y()) {
                rows[i] = rows[j];
                break;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int moved = across[std::size_t(controls_[i].column)];
        placed[i].rect.moveLeft(design[i].x() + moved);
        // An unframed label that moved on keeps of its design's width only what its text
        // needs: the rest of its box is empty, and would only widen the window.
        const auto* label = qobject_cast<const NameLabel*>(widget(i));
        if (label && moved > 0 && label->frameWidth() == 0 && !label->wordWrap()) {
            placed[i].rect.setWidth(
                std::max(placed[i].needWidth, std::max(placed[i].rect.width() - moved, 0)));
        }
    }
    const std::vector<int> down = solve(
        [&](std::size_t i, std::size_t j) {
            return shared(placed[i].rect.x(), placed[i].rect.right(), placed[j].rect.x(),
                          placed[j].rect.right()) > 1;
        },
        [&](std::size_t i, std::size_t j) { return design[j].y() >= design[i].bottom(); },
        [](const QRect& r) { return r.y(); }, [](const QRect& r) { return r.height(); },
        [&](std::size_t i) { return rows[i]; }, [](std::size_t, std::size_t) { return 0; });

    size_ = QSize(qRound(designSize_.width() * scale_), qRound(designSize_.height() * scale_));
    for (std::size_t i = 0; i < count; ++i) {
        placed[i].rect.moveTop(design[i].y() + down[rows[i]]);
        const auto* label = qobject_cast<const NameLabel*>(widget(i));
        if (label && label->showsTypedText() && !label->wordWrap()) {
            // A typed name is cut where the screen ends.
            const int most = room.width() - margins.width() - placed[i].rect.x();
            placed[i].rect.setWidth(
                std::max(design[i].width(), std::min(placed[i].rect.width(), most)));
        }
        if (shows(i)) {
            size_ = size_.expandedTo(QSize(placed[i].rect.right() + 1 + margins.width(),
                                           placed[i].rect.bottom() + 1 + margins.height()));
        }
    }
    return placed;
}

void DesignLayout::apply(const std::vector<Placed>& placed) {
    QWidget* window = parentWidget();
    const Qt::LayoutDirection direction = window->layoutDirection();
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QRect laidOut(QPoint(0, 0), size_);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        QWidget* shown = control.item->widget();
        const QRect rect = QStyle::visualRect(direction, laidOut, placed[i].rect);
        if (control.texts == Texts::Known) {
            // Held at its size, so that a new text of its own asks for no layout.
            shown->setFixedSize(rect.size());
        } else {
            shown->setMinimumSize(0, 0);
            shown->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        shown->setGeometry(rect);
        if (auto* label = qobject_cast<NameLabel*>(shown)) {
            const QMargins& padding = placed[i].padding;
            label->setTextPadding(QMargins(rightToLeft ? 0 : padding.left(), padding.top(),
                                           rightToLeft ? padding.left() : 0, 0));
            label->setUnderline(placed[i].underline);
            // The text starts on the language's side, whatever script it is written in.
            label->setAlignment(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignTop) |
                                Qt::AlignAbsolute);
        }
    }
    if (window->size() != size_) {
        window->resize(size_);
    }
}

DesignLayout::For DesignLayout::now() const {
    const QWidget* window = parentWidget();
    QString texts;
    for (const Control& control : controls_) {
        if (control.texts == Texts::Changing) {
            texts += textsOf(control).join(QChar(0x1E)) + QChar(0x1F);
        }
    }
    const QScreen* screen = window->screen();
    return {window->font().key() + window->font().families().join(QLatin1Char(',')) +
                window->style()->name(),
            window->layoutDirection(), window->devicePixelRatioF(),
            screen ? screen->availableGeometry().size() : QSize(), texts};
}

void DesignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const For wanted = now();
    if (laidOutFor_ == wanted) {
        return;
    }
    laidOutFor_ = wanted;
    apply(lay());
}

void DesignLayout::relayOut() {
    laidOutFor_.reset();
    invalidate();
    activate();
}

}  // namespace screens
