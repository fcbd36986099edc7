// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_lines.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace screens::text {

namespace {

// One text, laid out: its lines one under the other from the top, each as wide as its
// text, or placed across `width` in the reading direction.
class Laid {
public:
    Laid(const Setting& setting, const QString& text) : layout_(text, setting.font) {
        QTextOption option;
        option.setTextDirection(setting.direction);
        option.setWrapMode(setting.width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
        const Qt::Alignment start = setting.direction == Qt::RightToLeft && setting.width > 0
                                        ? Qt::AlignRight
                                        : Qt::AlignLeft;
        option.setAlignment(start | Qt::AlignAbsolute);
        layout_.setTextOption(option);
        // Kept shaped once laid out: the text is drawn after it is measured.
        layout_.setCacheEnabled(true);
        // Lines one under the other as QPainter spaces them: each as tall as its ascent
        // and descent, with the font's leading between them.
        const double leading = QFontMetricsF(setting.font).leading();
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(setting.width > 0 ? setting.width : 1e7);
            if (line.lineNumber() > 0) {
                height_ += leading;
            }
            line.setPosition(QPointF(0, height_));
            height_ += line.ascent() + line.descent();
            advance_ = std::max(advance_, line.naturalTextWidth());
        }
        layout_.endLayout();
    }

    int lines() const { return layout_.lineCount(); }
    QTextLine line(int i) const { return layout_.lineAt(i); }
    double advance() const { return advance_; }
    double height() const { return height_; }
    void draw(QPainter* painter, QPointF topLeft) const { layout_.draw(painter, topLeft); }

private:
    QTextLayout layout_;
    double advance_ = 0;
    double height_ = 0;
};

// The device pixels of an image drawn on transparency that hold any ink; empty for none.
// A transparent pixel is all zero: the first and last rows with any other, then in them
// the columns from either end.
QRect inkOf(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const auto row = [&](int y) {
        return reinterpret_cast<const quint32*>(image.constScanLine(y));
    };
    const auto inked = [&](int y) {
        const quint32* pixels = row(y);
        quint32 any = 0;
        for (int x = 0; x < width; ++x) {
            any |= pixels[x];
        }
        return any != 0;
    };
    int top = 0;
    while (top < height && !inked(top)) {
        ++top;
    }
    if (top == height) {
        return {};
    }
    int bottom = height - 1;
    while (!inked(bottom)) {
        --bottom;
    }
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const quint32* pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (pixels[x] != 0) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QChar widestDigit(const QFont& font) {
    static QHash<QFont, QChar> known;
    const auto found = known.constFind(font);
    if (found != known.constEnd()) {
        return *found;
    }
    const QFontMetricsF metrics(font);
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    return known.insert(font, widest).value();
}

// A label's text is drawn with its own font's pen only: an underline is the label's.
QFont plain(QFont font) {
    font.setUnderline(false);
    return font;
}

Measure measured(const Setting& setting, const QString& text, double ratio, Ink how) {
    const Laid laid(setting, text);
    Measure measure{
        laid.advance(), laid.height(), laid.lines() > 0 ? laid.line(0).ascent() : 0, {}};
    if (how == Ink::None) {
        return measure;  // laid out, not drawn
    }
    if (how == Ink::Boxed && ratio == 1) {
        // Each glyph's box where it stands, in whole pixels as FreeType rounds it outward.
        for (int i = 0; i < laid.lines(); ++i) {
            const QTextLine line = laid.line(i);
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont face = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> places = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    measure.ink |= face.boundingRect(glyphs[g]).translated(places[g]);
                }
            }
        }
        if (setting.width <= 0 && setting.direction == Qt::RightToLeft) {
            measure.ink.translate(-measure.advance, 0);
        }
        return measure;
    }
    // Room for ink past the lines' ends (Nastaliq's strokes reach well beyond its
    // letters), on whole logical pixels that are whole device pixels too.
    const double room = 4 * std::ceil((measure.height + 1) / 4);
    const double across = setting.width > 0 ? setting.width : measure.advance;
    // One line right to left is drawn, as a label draws it, from its right end on a
    // whole pixel; its ink is given about that end.
    const bool fromRight = setting.width <= 0 && setting.direction == Qt::RightToLeft;
    const double end = std::ceil(measure.advance);
    const QPointF shift(fromRight ? end - measure.advance : 0, 0);
    measure.ink = inkDrawn(QSizeF(std::max(across, end), measure.height), room, ratio,
                           [&](QPainter* painter) { laid.draw(painter, shift); });
    if (fromRight) {
        measure.ink.translate(-end, 0);
    }
    return measure;
}

struct Asked {
    Setting setting;
    QString text;
    double ratio;
    Ink how;
    bool operator==(const Asked&) const = default;
};

size_t qHash(const Asked& asked, size_t seed = 0) noexcept {
    return qHashMulti(seed, asked.setting.font, asked.setting.direction, asked.setting.width,
                      asked.text, asked.ratio, int(asked.how));
}

}  // namespace

Measure measure(const Setting& asked, const QString& text, double ratio, Ink how) {
    // Both team lists hold the same names, and every window is laid out again on each
    // change of font or direction: each text is measured once in each setting. A name
    // the player typed is measured afresh for each name; the oldest are let go.
    static QHash<Asked, Measure> known;
    const Setting setting{plain(asked.font), asked.direction, asked.width};
    const Asked key{setting, text, ratio, how};
    const auto found = known.constFind(key);
    if (found != known.constEnd()) {
        return *found;
    }
    Measure result;
    if (text.contains(QLatin1Char('0'))) {
        // Any digit can stand there.
        QString widest = oneLine(text);
        widest.replace(QLatin1Char('0'), widestDigit(setting.font));
        result = measured(setting, widest, ratio, how);
        // Every digit's ink down, the widest's across.
        const QRectF digits = how != Ink::None
                                  ? measured(setting, QStringLiteral("0123456789"), ratio, how).ink
                                  : QRectF();
        const QRectF& ink = result.ink;
        const double top = std::min(ink.top(), digits.top());
        result.ink =
            QRectF(ink.left(), top, ink.width(), std::max(ink.bottom(), digits.bottom()) - top);
    } else {
        result = measured(setting, oneLine(text), ratio, how);
    }
    if (known.size() > 1024) {
        known.clear();
    }
    return known.insert(key, result).value();
}

Measure layOut(const Setting& setting, const QString& text) {
    return measure(setting, text, 1, Ink::None);
}

Measure measureAll(const Setting& setting, const QStringList& texts, double ratio) {
    Measure all;
    for (const QString& text : texts) {
        const Measure one = measure(setting, text, ratio);
        all.advance = std::max(all.advance, one.advance);
        all.height = std::max(all.height, one.height);
        all.ascent = std::max(all.ascent, one.ascent);
        all.ink |= one.ink;
    }
    return all;
}

Drawn draw(QPainter* painter, const Setting& asked, const QString& text, const QRect& box,
           bool cut) {
    const Setting setting{plain(asked.font), asked.direction, asked.width};
    const bool rightToLeft = setting.direction == Qt::RightToLeft;
    painter->setFont(setting.font);
    const QString shown = oneLine(text);
    const Laid laid(setting, shown);
    // A line of `advance` starts at the box's start.
    const auto at = [&](double advance, double y) {
        return QPointF(rightToLeft ? box.x() + box.width() - advance : box.x(), box.y() + y);
    };
    const auto firstLine = [&](const Laid& drawn) {
        const double advance =
            setting.width > 0 ? drawn.line(0).naturalTextWidth() : drawn.advance();
        return QRectF(at(advance, 0),
                      QSizeF(advance, drawn.lines() > 0 ? drawn.line(0).height() : 0));
    };
    const QFontMetricsF metrics(setting.font);
    if (setting.width <= 0) {
        if (!cut || laid.advance() <= box.width()) {
            laid.draw(painter, at(laid.advance(), 0));
            return {false, firstLine(laid)};
        }
        const Laid part(setting, metrics.elidedText(shown, Qt::ElideRight, box.width()));
        part.draw(painter, at(part.advance(), 0));
        return {true, firstLine(part)};
    }
    const QPointF corner(box.x(), box.y());
    bool wider = false;
    for (int i = 0; i < laid.lines(); ++i) {
        wider = wider || laid.line(i).naturalTextWidth() > setting.width;
    }
    const bool tooTall = laid.height() > box.height();
    if (!cut || (!wider && !tooTall)) {
        laid.draw(painter, corner);
        return {false, laid.lines() > 0 ? firstLine(laid) : QRectF()};
    }
    // Line by line: the lines that fit as they are, a word wider than the box cut on
    // its own line, and the rest of the text cut into the last line there is room for.
    int rows = 0;
    while (rows < laid.lines() &&
           laid.line(rows).y() + laid.line(rows).ascent() + laid.line(rows).descent() <=
               box.height()) {
        ++rows;
    }
    rows = std::max(1, rows);
    QRectF first;
    for (int i = 0; i < std::min(rows, laid.lines()); ++i) {
        const QTextLine line = laid.line(i);
        const bool last = i == rows - 1;
        const QString part =
            last ? shown.mid(line.textStart()) : shown.mid(line.textStart(), line.textLength());
        const Laid one({setting.font, setting.direction, 0},
                       metrics.elidedText(part, Qt::ElideRight, setting.width));
        one.draw(painter, at(one.advance(), line.y()));
        if (i == 0) {
            first = QRectF(at(one.advance(), 0), QSizeF(one.advance(), line.height()));
        }
    }
    return {true, first};
}

QRectF inkDrawn(QSizeF size, double room, double ratio,
                const std::function<void(QPainter*)>& paint) {
    const QSizeF logical = size + QSizeF(2 * room, 2 * room);
    QImage image((logical * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.translate(room, room);
        paint(&painter);
    }
    const QRect ink = inkOf(image);
    if (ink.isEmpty()) {
        return {};
    }
    return QRectF(ink.x() / ratio - room, ink.y() / ratio - room, ink.width() / ratio,
                  ink.height() / ratio);
}

QRectF underlineRows(const QFont& font, double ratio) {
    static QHash<QPair<QFont, double>, QRectF> known;
    const auto key = qMakePair(font, ratio);
    const auto found = known.constFind(key);
    if (found != known.constEnd()) {
        return *found;
    }
    // An underlined run of spaces draws its underline alone.
    QFont underlined = font;
    underlined.setUnderline(true);
    const QString spaces(8, QLatin1Char(' '));
    QTextLayout layout(spaces, underlined);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const double room = 4 * std::ceil(line.height() / 4);
    const QRectF rows = inkDrawn(QSizeF(line.naturalTextWidth(), line.height()), room, ratio,
                                 [&](QPainter* painter) { layout.draw(painter, QPointF()); });
    return known.insert(key, rows.translated(0, -line.ascent())).value();
}

QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

QString shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

double spaceWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

}  // namespace screens::text
