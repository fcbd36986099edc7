// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a control draws its text, found in its own picture apart from the game's layout
// code: the device pixels that change when the colour its text is drawn in is made
// transparent. Whatever draws the text (the game's labels, a button's style, a line
// edit), that is its ink, an underline and an access key's underline among it.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

inline QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A control's text as drawn: its picture with the text and without.
struct TextInk {
    QImage with;
    QImage without;
    QRect ink;  // device pixels; empty where the text draws nothing

    // Whether the text draws the pixel; `strong` leaves out the faint fringe of
    // anti-aliasing, which no reader sees as the text.
    bool at(int x, int y, bool strong = false) const {
        const QRgb a = with.pixel(x, y);
        const QRgb b = without.pixel(x, y);
        if (!strong) {
            return a != b;
        }
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))}) > 64;
    }
    // How many device pixels make a logical one.
    double ratio() const { return with.devicePixelRatio(); }
};

// The widget that draws a control's text: a drop-down you type in draws it in its line
// edit.
inline QWidget* textDrawer(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit()) {
        return box->lineEdit();
    }
    return control;
}

// The ink of the text the control shows now.
inline TextInk textInk(QWidget* control) {
    QWidget* drawer = textDrawer(control);
    TextInk ink{picture(drawer), {}, {}};
    ink.with.setDevicePixelRatio(drawer->devicePixelRatioF());
    auto* framed = qobject_cast<QLabel*>(drawer);
    if (framed && framed->frameWidth() > 0) {
        // Its frame is drawn in its text's colour: the text itself goes for a moment (a
        // framed label is held at its size, so no layout follows).
        const QString text = framed->text();
        framed->setText(QString());
        ink.without = picture(drawer);
        framed->setText(text);
    } else {
        const QPalette before = drawer->palette();
        QPalette hidden = before;
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                hidden.setColor(group, role, Qt::transparent);
            }
        }
        drawer->setPalette(hidden);
        ink.without = picture(drawer);
        drawer->setPalette(before);
    }
    for (int y = 0; y < ink.with.height(); ++y) {
        for (int x = 0; x < ink.with.width(); ++x) {
            if (ink.at(x, y)) {
                ink.ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The rows of an underline in a text's ink: the lowest run of rows that each hold one
// unbroken stroke of at least nine tenths of the ink's width; {-1, -2} for none.
inline std::pair<int, int> underlineRows(const TextInk& ink) {
    const QRect& all = ink.ink;
    int bottom = -2;
    int top = -1;
    for (int y = all.bottom(); y >= all.top(); --y) {
        int run = 0;
        int longest = 0;
        for (int x = all.left(); x <= all.right(); ++x) {
            run = ink.at(x, y, true) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool line = longest * 10 >= all.width() * 9;
        if (line) {
            top = y;
            bottom = bottom < 0 ? y : bottom;
        } else if (bottom >= 0) {
            break;
        }
    }
    return {top, bottom};
}

// How far a text's glyphs reach past its own start (before the left end of a line read
// left to right, past the right end of one read right to left), in device pixels, laid
// out apart from the game's code: Nastaliq's first stroke reaches well past it.
inline int reachBeforeStart(const QString& text, QFont font, Qt::LayoutDirection direction,
                            double ratio) {
    font.setUnderline(false);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const double advance = line.naturalTextWidth();
    const int room = int(std::ceil(line.height()));
    QImage image(QSize(int((advance + 2 * room) * ratio), int(3 * room * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(room, room));
    }
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0) {
        return 0;
    }
    const int start = int(std::round(room * ratio));
    const int end = int(std::round((room + advance) * ratio));
    return direction == Qt::RightToLeft ? right - end + 1 : start - left;
}

// Why the text's ink comes closer than a device pixel to the edges of `room` (device
// pixels of the control's picture), or nothing. Its start edge may hold the ink's first
// column where the text's glyphs do not reach past its own start (`beforeStart`): a
// text starts at its control's edge by design.
inline QString inkKeepsInside(const TextInk& ink, const QRect& room, Qt::LayoutDirection direction,
                              const QString& what, int beforeStart = 0) {
    if (ink.ink.isEmpty()) {
        return {};
    }
    const bool rightToLeft = direction == Qt::RightToLeft;
    const int startGap =
        rightToLeft ? room.right() - ink.ink.right() : ink.ink.left() - room.left();
    const int endGap = rightToLeft ? ink.ink.left() - room.left() : room.right() - ink.ink.right();
    const int topGap = ink.ink.top() - room.top();
    const int bottomGap = room.bottom() - ink.ink.bottom();
    if (startGap >= (beforeStart > 0 ? 1 : 0) && endGap >= 1 && topGap >= 1 && bottomGap >= 1) {
        return {};
    }
    return QStringLiteral(
               "%1: its ink is %2, %3, %4, %5 device px inside at its start, end, top "
               "and bottom")
        .arg(what)
        .arg(startGap)
        .arg(endGap)
        .arg(topGap)
        .arg(bottomGap);
}

// Why a control does not show its text whole and clear of its edges and frames, or
// nothing: a label's ink inside its rectangle (inside its frame, if it has one); a
// button's clear of its focus frame, two pixels a pixel inside its edge; a drop-down's
// inside the field its text stands in.
inline QString textShownWhole(QWidget* control) {
    const TextInk ink = textInk(control);
    const double ratio = ink.ratio();
    const QString what = control->objectName() + QStringLiteral(" \"") +
                         control->property("text").toString().left(60) + QStringLiteral("\"");
    QWidget* drawer = textDrawer(control);
    const QRect all(0, 0, ink.with.width(), ink.with.height());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const int frame = int(std::ceil(label->frameWidth() * ratio));
        // Where a logical pixel is no whole number of device pixels, a glyph lands a
        // device pixel either way by where its label stands: one is let pass.
        const int leeway = ratio == std::floor(ratio) ? 0 : 1;
        const int beforeStart =
            label->wordWrap()
                ? 0
                : reachBeforeStart(label->text(), label->font(), label->layoutDirection(), ratio) -
                      leeway;
        return inkKeepsInside(ink, all.adjusted(frame, frame, -frame, -frame),
                              label->layoutDirection(), what, beforeStart);
    }
    if (qobject_cast<QPushButton*>(control)) {
        const int frame = int(std::ceil(3 * ratio));
        const QString why =
            inkKeepsInside(ink, all.adjusted(frame, frame, -frame, -frame), Qt::LeftToRight, what);
        // Centred: its start keeps clear too.
        if (why.isEmpty() && !ink.ink.isEmpty() && ink.ink.left() < frame + 1) {
            return what + QStringLiteral(": its ink reaches the focus frame at its start");
        }
        return why;
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        QRect field = all;
        if (!box->lineEdit()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect edit = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, box);
            field = QRect(int(std::ceil(edit.x() * ratio)), int(std::ceil(edit.y() * ratio)),
                          int(std::floor(edit.width() * ratio)),
                          int(std::floor(edit.height() * ratio)));
        }
        return inkKeepsInside(ink, field, drawer->layoutDirection(), what);
    }
    return {};
}
