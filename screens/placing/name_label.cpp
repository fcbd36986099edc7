// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_label.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "measure.h"

namespace screens {

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// The lines of `text` that fit `box`, the last one cut with "…" where the rest does not,
// and any line cut so whose one word is wider than the box.
QStringList linesIn(const QString& text, const QFont& font, const QRect& box, bool wrap,
                    Qt::LayoutDirection direction, bool* cut) {
    const QFontMetricsF metrics(font);
    *cut = false;
    if (!wrap) {
        if (metrics.horizontalAdvance(text) <= box.width()) {
            return {text};
        }
        *cut = true;
        return {metrics.elidedText(text, Qt::ElideRight, box.width())};
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    const int rows = std::max(1, int(box.height() / metrics.lineSpacing()));
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (lines.size() == rows - 1) {
            const QString rest = text.mid(line.textStart());
            const bool restCut = metrics.horizontalAdvance(rest) > box.width() ||
                                 line.textStart() + line.textLength() < text.size();
            *cut = *cut || restCut;
            lines << (restCut ? metrics.elidedText(rest, Qt::ElideRight, box.width()) : rest);
            break;
        }
        // A word wider than the box (a long name of one word) stays on its line, cut.
        const QString part = text.mid(line.textStart(), line.textLength());
        if (line.naturalTextWidth() > box.width()) {
            *cut = true;
            lines << metrics.elidedText(part, Qt::ElideRight, box.width());
        } else {
            lines << part;
        }
    }
    layout.endLayout();
    return lines;
}

}  // namespace

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::LayoutDirection direction = layoutDirection();
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    int shift = indent();
    if (shift < 0 && frameWidth()) {
        shift = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    if (shift > 0) {
        box.adjust(align & Qt::AlignLeft ? shift : 0, align & Qt::AlignTop ? shift : 0,
                   align & Qt::AlignRight ? -shift : 0, align & Qt::AlignBottom ? -shift : 0);
    }
    const QString shown = measure::oneLine(text());
    // The paragraph reads in the window's direction, whichever script comes first.
    const int reading =
        direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    bool cut = false;
    const QStringList lines =
        typed_ ? linesIn(shown, font(), box, wordWrap(), direction, &cut) : QStringList();
    if (!cut) {
        // Unclipped to its box, within the label: the layout gave the ink past the text's
        // line and ends room inside the label (a plain QLabel would clip a line taller than
        // its box, Nastaliq's, to the box).
        style()->drawItemText(
            &painter, box,
            int(align) | reading | Qt::TextDontClip | (wordWrap() ? Qt::TextWordWrap : 0),
            palette(), isEnabled(), shown, foregroundRole());
    } else {
        const int spacing = fontMetrics().lineSpacing();
        QRect line(box.topLeft(), QSize(box.width(), spacing));
        for (const QString& part : lines) {
            style()->drawItemText(&painter, line, int(align & ~Qt::AlignVertical_Mask) | reading,
                                  palette(), isEnabled(), part, foregroundRole());
            line.translate(0, spacing);
        }
    }
    if (cut != elided_) {
        elided_ = cut;
        // Hovering shows what the label cannot.
        setToolTip(cut ? shown : QString());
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
