// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_layout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "measure.h"
#include "text_metrics.h"

namespace screens {

namespace {

// Whether the control shows texts that must show whole (a hidden one shows none, the
// aggression bar no text).
bool showsText(const QWidget* widget) {
    return !widget->isHidden() &&
           (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QComboBox*>(widget));
}

bool holds(const std::vector<std::size_t>& controls, std::size_t index) {
    return std::find(controls.begin(), controls.end(), index) != controls.end();
}

void addOnce(std::vector<std::size_t>& controls, std::size_t index) {
    if (!holds(controls, index)) {
        controls.push_back(index);
    }
}

}  // namespace

void widenOpenList(QComboBox* box) {
    QAbstractItemView* list = box->view();
    list->ensurePolished();
    int width =
        list->sizeHintForColumn(0) + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (box->count() > box->maxVisibleItems()) {
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    list->setMinimumWidth(width);
}

DesignLayout::DesignLayout(QWidget* window, QSize designSize)
    : QLayout(window), designSize_(designSize) {
    setContentsMargins(0, 0, 0, 0);
    // The window stays as freely resizable as any; the layout sets its size only when
    // the factor it is drawn at changes.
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
    const auto* label = qobject_cast<const QLabel*>(control);
    controls_.push_back({new QWidgetItem(control), design, std::move(alternates), texts,
                         control->testAttribute(Qt::WA_SetFont), control->font(),
                         label ? label->indent() : -1,
                         label ? label->alignment() : Qt::Alignment()});
    control->setGeometry(design);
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

QSize DesignLayout::sizeHint() const {
    return QSize(qRound(designSize_.width() * scale_), qRound(designSize_.height() * scale_));
}

QSize DesignLayout::minimumSize() const {
    return QSize(0, 0);
}

double DesignLayout::largestScale() const {
    const QWidget* window = parentWidget();
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) {
        return 1;
    }
    const QSize room = screen->availableGeometry().size();
    const double largest = std::min(double(room.width()) / designSize_.width(),
                                    double(room.height()) / designSize_.height());
    return std::max(1.0, std::floor(largest / kScaleStep) * kScaleStep);
}

QStringList DesignLayout::textsOf(const Control& control, bool typed) const {
    const QWidget* widget = control.item->widget();
    QStringList texts = control.alternates;
    const bool changing = control.texts == Texts::Changing;
    if (!changing && !texts.isEmpty()) {
        return texts;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (typed || !changing) {
            texts << label->text();
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        texts << button->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
        if (box->isEditable() && typed) {
            texts << box->currentText();
        }
    }
    return texts;
}

DesignLayout::For DesignLayout::now() const {
    const QWidget* window = parentWidget();
    QString texts;
    for (const Control& control : controls_) {
        if (control.texts == Texts::Changing) {
            texts += textsOf(control, true).join(QChar(0x1E)) + QChar(0x1F);
        }
    }
    return {window->font().key() + window->style()->name(), window->layoutDirection(),
            window->devicePixelRatioF(), texts};
}

DesignLayout::Layout DesignLayout::layoutAt(double scale, bool typed, Measure measure) const {
    Layout layout;
    layout.scale = scale;
    layout.width = qRound(designSize_.width() * scale);
    const QFont windowFont = parentWidget()->font();
    // Edges are scaled, so that controls side by side stay side by side.
    for (const Control& control : controls_) {
        const QRect& design = control.design;
        const QPoint topLeft(qRound(design.x() * scale), qRound(design.y() * scale));
        const QPoint bottomRight(qRound((design.x() + design.width()) * scale),
                                 qRound((design.y() + design.height()) * scale));
        layout.rects.emplace_back(topLeft, bottomRight - QPoint(1, 1));
        layout.fonts.push_back(control.hasOwnFont ? measure::scaledFont(control.ownFont, scale)
                                                  : windowFont);
        layout.indents.push_back(control.indent);
    }
    // Neighbours that share a one-pixel seam in the design share one pixel still.
    const std::size_t count = controls_.size();
    std::vector<int> sharedBelow(count, 0);
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            const QRect& first = controls_[a].design;
            const QRect& second = controls_[b].design;
            const QRect shared = first.intersected(second);
            if (a == b || shared.isEmpty()) {
                continue;
            }
            if (shared.width() <= 1 && first.x() < second.x()) {
                layout.rects[a].setRight(layout.rects[b].left() + shared.width() - 1);
            }
            if (shared.height() <= 1 && first.y() < second.y()) {
                layout.rects[a].setBottom(layout.rects[b].top() + shared.height() - 1);
                if (!controls_[b].item->widget()->isHidden()) {
                    sharedBelow[a] = shared.height();
                }
            }
        }
    }
    layout.rooms.assign(count, 0);
    layout.needs.assign(count, 0);
    layout.inks.assign(count, 0);
    layout.insets.assign(count, QMargins());
    layout.textAfter.assign(count, false);
    layout.reaches.assign(count, 0);
    bool stopped = false;  // a text is cut, and the layout measures only until then
    for (std::size_t i = 0; i < count; ++i) {
        QWidget* widget = controls_[i].item->widget();
        if (!showsText(widget) || stopped) {
            // Nothing to measure; or the factor is already known not to fit, and nothing
            // after the cut matters.
            continue;
        }
        if (measure == Measure::UntilCut && beyondHelp(i)) {
            // Not measured, but its fonts are built where measuring would build them, so
            // that the fonts built after them at their sizes draw in the same faces.
            measure::buildFaces(widget, textsOf(controls_[i], typed), layout.fonts[i]);
            continue;
        }
        QRect& rect = layout.rects[i];
        // A control may grow up to the nearest control to its right that shares more
        // than a one-pixel seam of its height, or the window's edge.
        int limit = layout.width;
        std::vector<std::size_t> after;  // the controls in its row to its right
        for (std::size_t other = 0; other < count; ++other) {
            const QRect& next = layout.rects[other];
            const int sharedRows =
                std::min(next.bottom(), rect.bottom()) - std::max(next.top(), rect.top()) + 1;
            if (other != i && !controls_[other].item->widget()->isHidden() && sharedRows > 1 &&
                next.x() > rect.x()) {
                limit = std::min(limit, next.x());
                after.push_back(other);
            }
        }
        // Where the nearest of them shows a text, the two texts keep a space apart.
        const bool textAfter = std::any_of(after.begin(), after.end(), [&](std::size_t other) {
            return layout.rects[other].x() == limit && showsText(controls_[other].item->widget());
        });
        const measure::Fit fit = measure::fitOf(
            widget, controls_[i].indent, textsOf(controls_[i], typed), layout.fonts[i], rect.size(),
            {limit - rect.x(), textAfter, sharedBelow[i]});
        layout.indents[i] = fit.indent;
        layout.insets[i] = fit.inset;
        layout.textAfter[i] = textAfter;
        layout.reaches[i] = fit.reach;
        layout.rooms[i] = limit - rect.x();
        layout.needs[i] = fit.width;
        layout.inks[i] = fit.inkHeight;
        rect.setWidth(std::max(rect.width(), std::min(fit.width, limit - rect.x())));
        if (!fit.whole) {
            layout.cut.push_back(i);
            stopped = measure == Measure::UntilCut;
        }
    }
    return layout;
}

bool DesignLayout::beyondHelp(std::size_t index) const {
    return holds(beyondHelp_, index);
}

bool DesignLayout::fits(const Layout& layout) const {
    return std::all_of(layout.cut.begin(), layout.cut.end(),
                       [&](std::size_t cut) { return beyondHelp(cut); });
}

bool DesignLayout::holdsAt(double scale) const {
    measured::forget();
    return fits(layoutAt(scale, true, Measure::UntilCut));
}

DesignLayout::Layout DesignLayout::smallestFit(const Layout& at1, double from, double largest,
                                               bool typed, bool* found) const {
    // Each text's need stays as it is while its room grows with the factor: the smallest
    // factor that can hold them all, on the grid, then up a step at a time where frames
    // and rounding want a little more.
    double scale = std::max(from, 1 + kScaleStep);
    for (const std::size_t cut : at1.cut) {
        if (beyondHelp(cut)) {
            continue;
        }
        if (at1.rooms[cut] > 0) {
            scale = std::max(scale, double(at1.needs[cut]) / at1.rooms[cut]);
        }
        // The ink never leaves the control's own box, which grows with the factor.
        const double height = controls_[cut].design.height();
        if (height > 0) {
            scale = std::max(scale, at1.inks[cut] / height);
        }
    }
    scale = std::min(largest, std::ceil(scale / kScaleStep - 1e-9) * kScaleStep);
    // A factor that does not fit is told by its first cut text; the texts no factor
    // helps are measured only at the factor chosen, where their font's size is drawn.
    while (scale < largest && !fits(layoutAt(scale, typed, Measure::UntilCut))) {
        scale = std::min(largest, scale + kScaleStep);
    }
    Layout chosen = layoutAt(scale, typed);
    *found = fits(chosen);
    return chosen;
}

DesignLayout::Layout DesignLayout::chooseLayout() {
    measured::forget();
    beyondHelp_.clear();
    shrunk_.clear();
    spaced_.clear();
    // A text in a font of its own grows with the window, so no factor brings it into its
    // box: the game's own is drawn smaller instead, a typed name cut. So too where its
    // ink comes closer than a space to the text after it (the ink, not the advance: in
    // the design, texts stand closer by their advances).
    const Layout design = layoutAt(1, false);
    for (const std::size_t cut : design.cut) {
        if (controls_[cut].hasOwnFont) {
            shrunk_.push_back(cut);
        }
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].hasOwnFont && design.textAfter[i] &&
            design.reaches[i] + measure::spaceWidth(design.fonts[i]) > design.rooms[i]) {
            spaced_.push_back(i);
            addOnce(shrunk_, i);
        }
    }
    // Typed texts that are all among the game's own (the names in the lists, as at
    // start-up) change nothing at the design's size.
    const bool typedOwn = std::all_of(controls_.begin(), controls_.end(), [&](const Control& each) {
        const QStringList own = textsOf(each, false);
        const QStringList all = textsOf(each, true);
        return std::all_of(all.begin(), all.end(),
                           [&](const QString& text) { return own.contains(text); });
    });
    const Layout allTexts = typedOwn ? design : layoutAt(1, true);
    Layout chosen = allTexts;
    for (const std::size_t cut : chosen.cut) {
        if (controls_[cut].hasOwnFont) {
            beyondHelp_.push_back(cut);
        }
    }
    if (fits(chosen)) {
        return finish(chosen);
    }
    // The game's own texts have the window drawn as large as they need; a typed name
    // only as large as the screen has room for.
    bool found = false;
    Layout own = smallestFit(design, 1, kLargestScale, false, &found);
    if (!found) {
        // Some text is cut whatever the factor (Nastaliq's ink, taller than its box
        // even at the largest factor, at a large desktop font): the factor that holds
        // all the others is enough, and those are drawn smaller.
        beyondHelp_.insert(beyondHelp_.end(), own.cut.begin(), own.cut.end());
        for (const std::size_t cut : own.cut) {
            addOnce(shrunk_, cut);
        }
        own = smallestFit(design, 1, kLargestScale, false, &found);
    }
    chosen = layoutAt(own.scale, true);
    if (fits(chosen)) {
        return finish(chosen);
    }
    Layout typed =
        smallestFit(allTexts, own.scale, std::max(own.scale, largestScale()), true, &found);
    if (found) {
        return finish(typed);
    }
    // A name longer than the screen is shown cut, at the factor the rest needs.
    beyondHelp_.insert(beyondHelp_.end(), chosen.cut.begin(), chosen.cut.end());
    return finish(chosen);
}

DesignLayout::Layout DesignLayout::finish(Layout layout) const {
    for (const std::size_t cut : shrunk_) {
        shrinkToFit(cut, layout);
    }
    return layout;
}

void DesignLayout::shrinkToFit(std::size_t index, Layout& layout) const {
    // The last resort, for a text too long or too tall for any factor: its font, smaller,
    // by as much as its width and height ask, and a quarter point more where its ink
    // wants it. One that came closer than a space to the text after it keeps its ink a
    // space of its font as built clear of where the other starts.
    const Control& control = controls_[index];
    QWidget* widget = control.item->widget();
    QFont& font = layout.fonts[index];
    QRect& rect = layout.rects[index];
    const int room = layout.rooms[index];
    const bool spaced = holds(spaced_, index);
    const int space = spaced && layout.textAfter[index] ? measure::spaceWidth(font) : 0;
    const QStringList texts = textsOf(control, false);
    // A pixel more than the space: the neighbour's ink may start a pixel before its
    // edge, and an underline end on the pixel after the advance; drawn scaled, a pixel
    // more again.
    const int spare = widget->devicePixelRatioF() == 1 ? 1 : 2;
    const auto shows = [&](const measure::Fit& fit) {
        return fit.whole && (space == 0 || fit.reach + space + spare <= room);
    };
    const auto fitAt = [&](const QFont& at) {
        return measure::fitOf(widget, control.indent, texts, at, rect.size(), {room});
    };
    // A size a quarter point from the last one tried, which Qt may draw exactly alike.
    const auto fitNext = [&](const QFont& next, const QFont& last, const measure::Fit& lastFit) {
        return measure::drawnAlike(widget, next, last) ? lastFit : fitAt(next);
    };
    measure::Fit fit = fitAt(font);
    if (!shows(fit) && font.pointSizeF() > 0) {
        double points = font.pointSizeF();
        if (fit.width > room) {
            points = std::min(points, font.pointSizeF() * room / fit.width);
        }
        if (space > 0 && fit.reach + space + spare > room) {
            points = std::min(points, font.pointSizeF() * (room - space - spare) / fit.reach);
        }
        // No larger than its width allows; its ink may ask for less.
        const double widest = std::max(4.0, std::floor(points * 4) / 4);
        if (fit.inkHeight > rect.height()) {
            points = std::min(points, font.pointSizeF() * rect.height() / fit.inkHeight);
        }
        points = std::min(points, font.pointSizeF() * fit.inkScale);
        font.setPointSizeF(std::max(4.0, std::floor(points * 4) / 4));
        fit = fitAt(font);
        // Where the ink's estimate fell short, back up to the largest quarter point that
        // shows: each size tried builds its fonts.
        while (shows(fit) && font.pointSizeF() + 0.25 <= widest) {
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.25);
            const measure::Fit grown = fitNext(larger, font, fit);
            if (!shows(grown)) {
                break;
            }
            font = larger;
            fit = grown;
        }
    }
    while (!shows(fit) && font.pointSizeF() > 4) {
        QFont smaller = font;
        smaller.setPointSizeF(font.pointSizeF() - 0.25);
        fit = fitNext(smaller, font, fit);
        font = smaller;
    }
    rect.setWidth(std::max(rect.width(), std::min(fit.width, room)));
    layout.indents[index] = fit.indent;
    layout.insets[index] = fit.inset;
}

void DesignLayout::apply(const Layout& layout) {
    QWidget* window = parentWidget();
    const Qt::LayoutDirection direction = window->layoutDirection();
    const QRect laidOut(0, 0, layout.width, qRound(designSize_.height() * layout.scale));
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        QWidget* widget = control.item->widget();
        const QRect rect = QStyle::visualRect(direction, laidOut, layout.rects[i]);
        if (control.hasOwnFont || layout.fonts[i] != window->font()) {
            if (widget->font() != layout.fonts[i]) {
                widget->setFont(layout.fonts[i]);
            }
        } else if (widget->testAttribute(Qt::WA_SetFont)) {
            widget->setFont(QFont());
        }
        if (control.texts == Texts::Known) {
            // Held at its size, so that a new text of its own asks for no layout.
            widget->setFixedSize(rect.size());
        } else {
            widget->setMinimumSize(0, 0);
            widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        widget->setGeometry(rect);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setIndent(layout.indents[i]);
            if (label->frameWidth() == 0) {
                // Room for ink past the text's ends, at the side it is drawn from.
                label->setContentsMargins(layout.insets[i]);
            }
            // The text starts on the language's side, whatever script it is written in.
            label->setAlignment(QStyle::visualAlignment(direction, control.alignment) |
                                Qt::AlignAbsolute);
        }
    }
    if (layout.scale != scale_) {
        scale_ = layout.scale;
        window->resize(sizeHint());
    }
}

void DesignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const For wanted = now();
    if (laidOutFor_ == wanted) {
        return;
    }
    laidOutFor_ = wanted;
    apply(chooseLayout());
}

void DesignLayout::relayOut() {
    laidOutFor_.reset();
    invalidate();
    activate();
}

}  // namespace screens
