// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a control shows a text whole, measured apart from the game's own layout code:
// across, the text's advance against the room the control gives it; down, its ink as
// the control draws it, against the ink laid out unclipped.
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

inline int textWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// A button's text as drawn: "&Start" shows "Start".
inline QString shownText(const QString& text) {
    QString shown = text;
    return shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// How wide a text the control shows whole: its text's room across.
inline int textRoom(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A framed label with no indent of its own is indented by half an "x".
        int indent = label->indent();
        if (indent < 0) {
            indent = label->frameWidth() ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
        }
        return label->contentsRect().width() - 2 * label->margin() - indent;
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = box->lineEdit()) {
            // The line edit keeps 2 pixels each side and a column for the cursor; past
            // that it scrolls the text ("w Zealand").
            return edit->contentsRect().width() - 2 * 2 - 1;
        }
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    return 0;
}

// Why the text does not show whole in the control's width, or nothing when it does.
inline QString cutText(QWidget* control, const QString& text) {
    const int width = textWidth(control->font(), shownText(text));
    const int room = textRoom(control);
    if (width <= room) {
        return {};
    }
    return QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(width).arg(room);
}

// The first and last rows of a picture that hold ink: any pixel that differs from the
// same pixel of `blank`, or without one, any pixel that is not transparent. {1, 0} when
// there is none.
inline std::pair<int, int> inkRows(const QImage& picture, const QImage& blank = {}) {
    int first = 1;
    int last = 0;
    bool found = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (blank.isNull() ? qAlpha(pixel) != 0 : pixel != blank.pixel(x, y)) {
                if (!found) {
                    first = y;
                    found = true;
                }
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

inline QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Why the text's ink does not show whole in the control's height, or nothing when it
// does. The text is drawn once by the control itself and once laid out the same way but
// unclipped: the unclipped ink must lie inside the control's text box (a label's may
// reach its frame), and the two must agree, so that nothing of it was clipped and the
// unclipped drawing is the control's own. Rows are device pixels.
inline QString inkCut(QWidget* control, const QString& text) {
    QRect box;       // the text's box, in the control's own logical pixels
    QRect allowed;   // where its ink may go: a label's may reach its frame
    int flags = 0;   // how QPainter places the text in its box
    int taller = 0;  // a line edit: a copy this much taller draws the text unclipped,
    int lower = 0;   // this much lower
    QWidget* drawn = control;
    std::function<void(const QString&)> show;
    std::function<void()> restore;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                             -label->margin());
        const Qt::Alignment align = QStyle::visualAlignment(
            text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth()) {
            indent = label->fontMetrics().horizontalAdvance('x') / 2 - label->margin();
        }
        if (indent > 0) {
            box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                       align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        }
        flags = align | (label->wordWrap() ? Qt::TextWordWrap : 0);
        allowed = label->rect().adjusted(label->frameWidth(), label->frameWidth(),
                                         -label->frameWidth(), -label->frameWidth());
        show = [label](const QString& shown) { label->setText(shown); };
        restore = [label, before = label->text()] { label->setText(before); };
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        // A pixel clear of the bevel.
        allowed = box.adjusted(0, 1, 0, -1);
        show = [button](const QString& shown) { button->setText(shown); };
        restore = [button, before = button->text()] { button->setText(before); };
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = combo->lineEdit()) {
            drawn = edit;
            box = edit->rect();
            // A line edit centres a line as tall as its font's, or as the text's own
            // extent where that is taller: one this much taller (a whole number of device
            // pixels at every ratio) draws the text this much lower, unclipped.
            const QFontMetrics metrics(edit->font());
            const int spare =
                box.height() - std::max(metrics.boundingRect(text).height(), metrics.height()) + 1;
            taller = spare < 0 && spare % 2 != 0 ? 10 : 8;
            lower = 4;
            edit->clearFocus();
            show = [edit](const QString& shown) { edit->setText(shown); };
            restore = [edit, before = edit->text()] { edit->setText(before); };
        } else {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            box = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, combo);
            flags = Qt::AlignLeft | Qt::AlignVCenter;
            show = [combo](const QString& shown) {
                combo->setCurrentIndex(shown.isEmpty() ? -1 : combo->findText(shown));
            };
            restore = [combo, before = combo->currentIndex()] { combo->setCurrentIndex(before); };
        }
    } else {
        return {};
    }

    // As drawn, against the control without the text.
    show(text);
    const QImage withText = picture(drawn);
    show(QString());
    const QImage without = picture(drawn);
    restore();
    const auto [drawnTop, drawnBottom] = inkRows(withText, without);

    // Laid out alike, unclipped, with room all round.
    const qreal ratio = drawn->devicePixelRatioF();
    const int pad = 40;
    QImage free;
    if (taller > 0) {
        auto* edit = static_cast<QLineEdit*>(drawn);
        QLineEdit copy;
        copy.setFrame(edit->hasFrame());
        copy.setFont(edit->font());
        copy.setTextMargins(edit->textMargins());
        copy.setAlignment(edit->alignment());
        copy.setLayoutDirection(edit->layoutDirection());
        copy.resize(edit->width(), edit->height() + taller);
        copy.setText(QString());
        const QImage blank = picture(&copy);
        copy.setText(text);
        const QImage shown = picture(&copy);
        free = QImage(shown.size() + QSize(0, 2 * pad * ratio), QImage::Format_ARGB32);
        free.fill(Qt::transparent);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != blank.pixel(x, y)) {
                    free.setPixel(x, y + qRound((pad - lower) * ratio), qRgba(0, 0, 0, 255));
                }
            }
        }
    } else {
        free = QImage((drawn->size() + QSize(2 * pad, 2 * pad)) * ratio, QImage::Format_ARGB32);
        free.setDevicePixelRatio(ratio);
        free.fill(Qt::transparent);
        QPainter painter(&free);
        painter.setFont(drawn->font());
        painter.setPen(Qt::black);
        painter.translate(pad, pad);
        painter.drawText(box, flags | Qt::TextDontClip, text);
    }
    auto [freeTop, freeBottom] = inkRows(free);
    freeTop -= qRound(pad * ratio);
    freeBottom -= qRound(pad * ratio);
    if (allowed.isNull()) {
        allowed = box;
    }
    // The device pixels wholly inside the box.
    const int boxTop = int(std::ceil(allowed.top() * ratio));
    const int boxBottom = int(std::floor((allowed.bottom() + 1) * ratio)) - 1;
    if (freeTop > freeBottom) {
        return {};
    }
    // Where a logical pixel is no whole number of device pixels, a glyph lands a row
    // either way by where its window stands on the screen: a row is let pass.
    const int leeway = ratio == std::floor(ratio) ? 0 : 1;
    if (freeTop < boxTop - leeway || freeBottom > boxBottom + leeway) {
        return QStringLiteral("\"%1\" takes rows %2 to %3 of a box from %4 to %5")
            .arg(text)
            .arg(freeTop)
            .arg(freeBottom)
            .arg(boxTop)
            .arg(boxBottom);
    }
    if (std::abs(drawnTop - freeTop) > leeway || std::abs(drawnBottom - freeBottom) > leeway) {
        return QStringLiteral("\"%1\" is drawn on rows %2 to %3, but laid out on %4 to %5")
            .arg(text)
            .arg(drawnTop)
            .arg(drawnBottom)
            .arg(freeTop)
            .arg(freeBottom);
    }
    return {};
}
