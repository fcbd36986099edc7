// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace screens {

namespace {

// Sizes are whole pixels; a text a hair wider than its box would lose its last column.
int wholePixels(double width) {
    return static_cast<int>(std::ceil(width)) + 1;
}

// Where a control may grow to: the left edge of the nearest control to its right that
// shares more than a one-pixel seam of its height, or the window's edge.
int rightLimit(const QWidget* control) {
    const QWidget* window = control->parentWidget();
    int limit = window->width();
    for (const QObject* child : window->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isWindow() || other->isHidden()) {
            continue;
        }
        const int sharedRows = std::min(other->geometry().bottom(), control->geometry().bottom()) -
                               std::max(other->y(), control->y()) + 1;
        const bool sameRow = sharedRows > 1;
        if (sameRow && other->x() > control->x()) {
            limit = std::min(limit, other->x());
        }
    }
    return limit;
}

// What a label needs besides its text: its frame, its margins and, on a framed label,
// the indent Qt gives it (half an "x").
int labelOverhead(const QLabel* label) {
    int indent = label->indent();
    if (indent < 0) {
        indent = label->frameWidth() > 0
                     ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                     : 0;
    }
    return 2 * label->frameWidth() + 2 * label->margin() + indent;
}

// What a box needs besides its text: everything outside its field (frame, arrow) and,
// where the text is typed, the line edit's own margins and its cursor.
int boxOverhead(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.rect = QRect(QPoint(0, 0), box->size());
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    const int lineEditMargins = 2 * 2 + 1;  // QLineEdit's text margin each side, and the cursor
    return box->width() - field.width() + lineEditMargins;
}

// The widest a text can be drawn in the font, with each "0" as the widest digit.
double widestWidth(const QFontMetricsF& metrics, const QStringList& texts) {
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) >
            metrics.horizontalAdvance(widestDigit)) {
            widestDigit = QLatin1Char(digit);
        }
    }
    double widest = 0;
    for (QString text : texts) {
        text.replace(QLatin1Char('0'), widestDigit);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

int neededWidth(QWidget* widget, const QStringList& texts) {
    const int text = wholePixels(widestWidth(QFontMetricsF(widget->font()), texts));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return text + labelOverhead(label);
    }
    return text + boxOverhead(static_cast<QComboBox*>(widget));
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

void TextFit::add(QLabel* label, QStringList texts) {
    controls_.push_back({label, std::move(texts), label->width(), label->font(),
                         label->testAttribute(Qt::WA_SetFont)});
}

void TextFit::add(QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i);
    }
    controls_.push_back(
        {box, std::move(entries), box->width(), box->font(), box->testAttribute(Qt::WA_SetFont)});
}

void TextFit::apply() {
    for (const Control& control : controls_) {
        fit(control);
    }
}

void TextFit::fit(const Control& control) {
    QWidget* widget = control.widget;
    // Start again from the control as it was built, so a smaller desktop font shrinks
    // what a larger one grew.
    widget->setFont(control.hasOwnFont ? control.ownFont : QFont());
    widget->resize(control.tableWidth, widget->height());

    const int room = rightLimit(widget) - widget->x();
    int width = neededWidth(widget, control.texts);
    if (width > room) {
        // Not even the free space holds it: draw it smaller rather than cut it.
        QFont smaller = widget->font();
        while (width > room && smaller.pointSizeF() > 4) {
            smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
            widget->setFont(smaller);
            width = neededWidth(widget, control.texts);
        }
        width = std::min(width, room);
    }
    widget->resize(std::max(width, control.tableWidth), widget->height());
}

}  // namespace screens
