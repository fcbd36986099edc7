// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_label.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace screens {

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

}  // namespace

void NameLabel::setTextPadding(const QMargins& padding) {
    if (padding != padding_) {
        padding_ = padding;
        update();
    }
}

void NameLabel::setUnderline(std::optional<Underline> underline) {
    if (underline != underline_) {
        underline_ = underline;
        update();
    }
}

text::Setting NameLabel::setting() const {
    return {font(), layoutDirection(), wordWrap() ? double(textBox().width()) : 0};
}

QRect NameLabel::textBox() const {
    return textBox(size(), font(), padding_);
}

QRect NameLabel::textBox(QSize size, const QFont& font, const QMargins& padding) const {
    // As QLabel places it: inside the frame and the margin; a framed label with no
    // indent of its own is indented by half an "x", at the sides its text is aligned to
    // (its start and its top).
    const int frame = frameWidth();
    QRect box = QRect(QPoint(0, 0), size).adjusted(frame, frame, -frame, -frame);
    box.adjust(margin(), margin(), -margin(), -margin());
    int shift = indent();
    if (shift < 0 && frame > 0) {
        shift = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    shift = std::max(shift, 0);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    box.adjust(rightToLeft ? 0 : shift, shift, rightToLeft ? -shift : 0, 0);
    return box.marginsRemoved(padding);
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = textBox();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const text::Drawn drawn = text::draw(&painter, setting(), text(), box, typed_);
    if (underline_ && !drawn.firstLine.isEmpty()) {
        // As QPainter draws an underline: from the first whole pixel of the line to the
        // whole pixel its advance reaches.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        const double before = underline_->beforeStart;
        const double left = std::floor(drawn.firstLine.left() - (rightToLeft ? 0 : before));
        const double right = std::floor(drawn.firstLine.right() + (rightToLeft ? before : 0));
        painter.fillRect(QRectF(left, box.y() + underline_->top, right - left, underline_->height),
                         painter.pen().color());
    }
    if (drawn.cut != elided_) {
        elided_ = drawn.cut;
        // Hovering shows what the label cannot.
        setToolTip(drawn.cut ? text::oneLine(text()) : QString());
    }
}

QString isolatedName(const QString& name) {
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::direction(c)) {
            case QChar::DirL:
                if (rightToLeft) {
                    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
                }
                break;
            case QChar::DirR:
            case QChar::DirAL:
                if (!rightToLeft) {
                    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
                }
                break;
            // Embeddings, overrides and isolates of its own would reach past the name.
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return kFirstStrongIsolate + name + kPopDirectionalIsolate;
            default:
                break;
        }
    }
    return name;
}

}  // namespace screens
