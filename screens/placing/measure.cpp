// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure.h"

#include "text_metrics.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace screens::measure {

namespace {

// Sizes are whole pixels; a text a hair wider than its box would lose its last column.
int wholePixels(double width) {
    return static_cast<int>(std::ceil(width)) + 1;
}

// The widest a text can be drawn in the font, with each "0" as the widest digit.
double widestWidth(const QFont& font, const QStringList& texts) {
    const QChar digit = measured::widestDigit(font);
    double widest = 0;
    for (QString text : texts) {
        text.replace(QLatin1Char('0'), digit);
        widest = std::max(widest, measured::advance(font, oneLine(text)));
    }
    return widest;
}

// Where a line of text sits in its box: as QPainter places it (labels, buttons, a
// drop-down's own field), or as a line edit does (a drop-down you can type in).
enum class Placement { Top, Centre, Bottom, LineEdit };

// The box a text is drawn in: its height, and how far beyond its top and bottom the
// control still shows ink while the text's line stays inside the box (QPainter clips
// to the box only when the line does not fit it), less what the ink keeps clear of.
struct TextBox {
    int height;
    int above = 0;
    int below = 0;
    bool exact = false;  // the limits are a frame's own pixels: no pixel kept spare
};

// A text's line as QPainter lays it out: the tallest ascent and descent of the fonts
// that draw it, fallback faces for other scripts too (logical pixels); and its ink
// about the baseline as drawn at the screen's pixel ratio (device pixels).
struct Line {
    double ascent;
    double descent;
    QRectF ink;
    // How far the ink reaches past the text's advance on its left and right (logical
    // pixels): Nastaliq's strokes reach well beyond their letters.
    double overLeft = 0;
    double overRight = 0;
    // How far below the baseline an underline's ink ends (logical pixels), 0 for none.
    double underline = 0;
    bool drawn = false;  // the ink was found by drawing the line: no pixel kept spare
    // How tall the ink is, underline and all (logical pixels).
    double inkHeight(double ratio) const {
        return (std::max(ink.bottom(), underline * ratio) - ink.top()) / ratio;
    }
};

// Whether a logical pixel is a whole number of device pixels.
bool wholeRatio(double ratio) {
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

QTextLine laidOut(QTextLayout& layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

// How a line's ink is found: from each glyph's box in the face at the screen's size, or
// by drawing the line as the screen draws it. Where a logical pixel is a whole number
// of device pixels above one, QPainter draws the logical face scaled, unhinted, and its glyphs
// reach a device pixel or two past the boxes of the face at the larger size (more in Nastaliq); a
// push button's text, which must keep clear of the focus frame drawn inside its edge, is measured
// by drawing it.
enum class InkFrom { Glyphs, Drawing };

// The device pixels of an image drawn on transparency that hold any ink; empty for none.
QRect inkOf(const QImage& image) {
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                top = std::min(top, y);
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of a line of text as QPainter draws it at `ratio`, in device pixels about the
// start of its baseline; empty where it draws nothing.
QRectF drawnInk(const QFont& font, const QString& text, const QTextLine& line, double ratio) {
    // Room around the line for ink beyond it, on whole logical pixels that are whole
    // device pixels too, so that the baseline falls exactly on a row.
    const auto padded = [](double length) { return 4 * std::ceil(length / 4); };
    const double height = line.ascent() + line.descent();
    const double padX = padded(height);
    const double baseline = padded(height + line.ascent());
    const QSizeF logical(line.naturalTextWidth() + 2 * padX, baseline + 2 * height);
    QImage image((logical * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(padX, baseline), text);
    }
    const QRect ink = inkOf(image);
    if (ink.isEmpty()) {
        return {};
    }
    return QRectF(ink).translated(-padX * ratio, -baseline * ratio);
}

Line measuredLine(const QFont& font, QString text, double ratio, InkFrom from) {
    if (text.contains(QLatin1Char('0'))) {
        // Any digit can stand there.
        text.replace(QLatin1Char('0'), measured::widestDigit(font));
        text += QStringLiteral("0123456789");
    }
    QTextLayout layout(text, font);
    const QTextLine line = laidOut(layout);
    // Each glyph's own box where it is placed, marks above and below their letters too,
    // in the font as the screen draws it.
    const QFont drawn = ratio == 1 ? font : scaledFont(font, ratio);
    std::optional<QTextLayout> scaled;
    QTextLine deviceLine = line;
    if (ratio != 1) {
        scaled.emplace(text, drawn);
        deviceLine = laidOut(*scaled);
    }
    QRectF ink;
    for (const QGlyphRun& run : deviceLine.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= face.boundingRect(glyphs[i]).translated(places[i]);
        }
    }
    ink.translate(0, -deviceLine.ascent());
    bool byDrawing = false;
    if (from == InkFrom::Drawing && ratio != 1 && wholeRatio(ratio)) {
        // The glyphs alone: an underline is worked out below, where the line puts it.
        QFont plain = font;
        plain.setUnderline(false);
        const QRectF drawnAs = drawnInk(plain, text, line, ratio);
        byDrawing = !drawnAs.isEmpty();
        if (byDrawing) {
            ink = drawnAs;
        }
    }
    const double advance = line.naturalTextWidth();
    Line measured{line.ascent(), line.descent(), ink, std::max(0.0, -ink.left() / ratio),
                  std::max(0.0, ink.right() / ratio - advance)};
    measured.drawn = byDrawing;
    if (font.underline() && !wholeRatio(ratio)) {
        // Where a logical pixel is not a whole number of device pixels, the underline
        // falls where the face at the screen's size puts it, give or take the pixel kept
        // spare.
        const QFontMetricsF metrics(drawn);
        measured.ink.setBottom(
            std::max(measured.ink.bottom(), metrics.underlinePos() + metrics.lineWidth()));
    } else if (font.underline()) {
        // QPainter draws each run's underline as the run's own face puts it, in logical
        // pixels: a whole-pixel pen, its top on the offset rounded up, kept within the
        // descent, from the baseline where the line has it (not rounded as the glyphs'
        // is); the screen then scales it by its pixel ratio.
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont face = run.rawFont();
            const double offset = face.underlinePosition();
            const double pen = std::max(1.0, std::round(face.lineThickness()));
            double centre = std::ceil(offset) + pen / 2;
            if (offset <= face.descent()) {
                centre = std::min(centre, face.descent() - pen / 2);
            }
            measured.underline = std::max(measured.underline, centre + pen / 2);
        }
    }
    return measured;
}

// The same text in the same font at the same pixel ratio is measured once a run: both
// team lists hold the same names, and a window is laid out again on every change of
// font, direction or text. A name of thousands of characters is measured once too.
Line lineOf(const QFont& font, const QString& text, double ratio, InkFrom from = InkFrom::Glyphs) {
    static QHash<measured::Asked, Line> lines;
    const measured::Asked key{font, text, ratio, int(from)};
    const auto known = lines.constFind(key);
    if (known != lines.constEnd()) {
        return *known;
    }
    const Line line = measuredLine(font, oneLine(text), ratio, from);
    lines.insert(key, line);
    // Qt's advances of the glyphs just boxed may differ from what it said before; so too
    // those of the font at its own size where the line was drawn scaled from it.
    measured::boxedAt(ratio == 1 ? font : scaledFont(font, ratio), oneLine(text));
    if (ratio != 1 && from == InkFrom::Drawing) {
        measured::forgetAt(font);
    }
    return line;
}

// The ink of a text broken into lines `width` wide, as QPainter draws it from its top.
QRectF wrappedInk(const QFont& font, const QString& text, double width) {
    static QHash<measured::Asked, QRectF> inks;
    const measured::Asked key{font, text, width};
    const auto known = inks.constFind(key);
    if (known != inks.constEnd()) {
        return *known;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= face.boundingRect(glyphs[i]).translated(places[i]);
        }
    }
    inks.insert(key, ink);
    measured::boxedAt(font, text);
    return ink;
}

// The largest glyphs Qt's raster engine draws from its cache, in device pixels.
constexpr double kLargestCachedGlyph = 64;

int deviceSpare(double ratio) {
    return ratio == 1 ? 0 : 1;
}

// Whether the ink of a text (an underline too) shows whole in its box, drawn at the
// screen's pixel ratio.
bool inkFits(const QFont& font, const QString& text, const Line& line, const TextBox& box,
             Placement placement, double ratio) {
    if (text.isEmpty()) {
        return true;
    }
    double top = 0;  // the line's top in the box
    double baseline = 0;
    if (placement == Placement::LineEdit) {
        // A line edit centres a line as tall as its font's, or as the text's own
        // extent where that is taller, and keeps its font's baseline.
        const QFontMetrics metrics(font);
        const int height =
            std::max(measured::boundingHeight(font, oneLine(text)), metrics.height());
        top = (box.height - height + 1) / 2;
        baseline = top + metrics.ascent() + line.ascent - qRound(line.ascent);
    } else {
        const double height = line.ascent + line.descent;
        if (placement == Placement::Centre) {
            top = (box.height - height) / 2;
        } else if (placement == Placement::Bottom) {
            top = box.height - height;
        }
        baseline = top + line.ascent;
    }
    // QPainter clips to the box only when the line does not fit it.
    const bool lineInside = top >= 0 && top + line.ascent + line.descent <= box.height;
    const double above = lineInside ? box.above : std::min(0, box.above);
    const double below = lineInside ? box.below : std::min(0, box.below);
    // Glyphs up to Qt's largest cached size (64 device pixels) are drawn from its glyph
    // cache, with their baseline on the nearest whole device pixel; larger ones as
    // outlines, where the baseline falls, so their ink may reach a row further. Near that
    // size, either may be. Where a logical pixel is not a whole number of device pixels,
    // or the faces are drawn unhinted for a scaled screen, where the rounding falls
    // varies by a pixel: keep one spare.
    const double exactly = baseline * ratio;
    const double size = QFontInfo(font).pixelSize() * ratio;
    const double rounded = qRound(exactly);
    // The highest and lowest the baseline may be drawn at, in device pixels.
    double highest = size < kLargestCachedGlyph - 1 ? rounded : exactly;
    double lowest = highest;
    if (std::abs(size - kLargestCachedGlyph) <= 1) {
        highest = std::min(rounded, exactly);
        lowest = std::max(rounded, exactly);
    }
    const int spare = (box.exact && !wholeRatio(ratio)) || line.drawn ? 0 : deviceSpare(ratio);
    // An aliased line fills the rows whose top edge lies within its pen.
    const double inkBottom =
        std::max(std::ceil(lowest + line.ink.bottom()),
                 line.underline > 0 ? std::ceil((baseline + line.underline) * ratio) : 0.0);
    const double inkTop = std::floor(highest + line.ink.top());
    return inkTop >= std::ceil(-above * ratio) + spare &&
           inkBottom <= std::floor((box.height + below) * ratio) - spare;
}

Placement placementOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignBottom) {
        return Placement::Bottom;
    }
    return alignment & Qt::AlignVCenter ? Placement::Centre : Placement::Top;
}

Fit labelFit(const QLabel* label, int indent, const QStringList& texts, const QFont& font,
             QSize size, const Surroundings& around, double ratio) {
    const int frame = label->frameWidth();
    // A framed label's frame is among its margins; an unframed one's margins are the
    // layout's own room for ink past the text's ends, worked out here afresh.
    const QMargins margins = frame > 0 ? label->contentsMargins() : QMargins();
    const int margin = label->margin();
    const Qt::Alignment alignment = label->alignment();
    Fit fit{0, false, indent, 0, {}};
    // A framed label with no indent of its own is indented by half an "x", on the sides
    // its text is aligned to.
    if (indent < 0) {
        indent =
            frame > 0 ? QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin : 0;
    }
    indent = std::max(indent, 0);
    // Some scripts draw above their font's ascent (Devanagari's vowel signs): a label
    // whose line starts at its top is indented by as much, which moves the text down
    // (and in from its leading side).
    std::vector<Line> lines;
    int rise = 0;
    // Ink keeps a pixel clear of a frame; where there is none it may reach the edge.
    const int clear = frame > 0 ? 1 : 0;
    for (const QString& text : texts) {
        lines.push_back(lineOf(font, text, ratio));
        if (placementOf(alignment) == Placement::Top && !text.isEmpty()) {
            const double above = deviceSpare(ratio) - (qRound(lines.back().ascent * ratio) +
                                                       std::floor(lines.back().ink.top()));
            rise = std::max(rise, static_cast<int>(std::ceil(above / ratio)) + clear);
        }
    }
    const int roomAbove = margins.top() - frame + margin;
    if (rise > roomAbove + indent) {
        // Never so far that the line leaves its box: a face far taller than its line
        // (Nastaliq) is judged by its ink below instead.
        double tallest = 0;
        for (const Line& line : lines) {
            tallest = std::max(tallest, line.ascent + line.descent);
        }
        const int inBox = size.height() - margins.top() - margins.bottom() - 2 * margin -
                          static_cast<int>(std::ceil(tallest));
        indent = std::max(indent, std::min(rise - roomAbove, inBox));
        fit.indent = indent;
    }
    const int sideIndent = alignment & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0;
    const int topIndent = alignment & Qt::AlignTop ? indent : 0;
    const int bottomIndent = alignment & Qt::AlignBottom ? indent : 0;
    // The ink may reach a pixel short of the frame (or the edge, where there is none),
    // and keeps off the rows the control below draws on, and one more.
    const int keepOffBelow = around.sharedBelow > 0 ? around.sharedBelow + 1 : 0;
    if (label->wordWrap()) {
        // A label that breaks its text into lines (the result) keeps its width; its
        // lines must fit its height, with a row to spare for the ink of the last one.
        fit.width = size.width();
        const QFontMetricsF metrics(font);
        const QChar digit = measured::widestDigit(font);
        const double across =
            size.width() - margins.left() - margins.right() - 2 * margin - sideIndent;
        const double down = size.height() - margins.top() - margins.bottom() - 2 * margin -
                            topIndent - bottomIndent - 1 - keepOffBelow;
        fit.whole = std::all_of(texts.begin(), texts.end(), [&](QString text) {
            text.replace(QLatin1Char('0'), digit);
            // The lines as drawn, and the ink of every line: a fallback face for another
            // script may reach further down than the label's own font.
            const QRectF ink = wrappedInk(font, oneLine(text), across);
            return metrics.boundingRect(QRectF(0, 0, across, 1e6), Qt::TextWordWrap, oneLine(text))
                           .height() <= down &&
                   ink.bottom() <= down + 1;
        });
        return fit;
    }
    // Ink past the ends of a right-to-left text (Nastaliq's strokes reach well beyond its
    // first letter): on the side the text is drawn from, the label keeps that much room
    // inside its edge; on the other, it needs that much more across.
    if (frame == 0) {
        double overLeft = 0;
        double overRight = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].isRightToLeft()) {
                overLeft = std::max(overLeft, lines[static_cast<std::size_t>(i)].overLeft);
                overRight = std::max(overRight, lines[static_cast<std::size_t>(i)].overRight);
            }
        }
        const int left = static_cast<int>(std::ceil(overLeft));
        const int right = static_cast<int>(std::ceil(overRight));
        const Qt::Alignment drawnFrom =
            alignment & Qt::AlignAbsolute
                ? alignment
                : QStyle::visualAlignment(label->layoutDirection(), alignment);
        if (drawnFrom & Qt::AlignRight) {
            fit.inset.setRight(right);
        } else {
            fit.inset.setLeft(left);
        }
        fit.width += left + right;
    }
    fit.width += wholePixels(widestWidth(font, texts)) + margins.left() + margins.right() +
                 2 * margin + sideIndent;
    // The ink of a left-to-right text may reach past its advance on either side, as the
    // direction turns it; a right-to-left one's reaches past both ends, one of them kept
    // inside the edge it is drawn from. Measured in logical pixels, so that a text keeps
    // the same size at every pixel ratio.
    double reach = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Line line = lineOf(font, texts[i], 1);
        const double past = texts[i].isRightToLeft() ? line.overLeft + line.overRight
                                                     : std::max(line.overLeft, line.overRight);
        reach = std::max(reach, measured::advance(font, oneLine(texts[i])) + past);
    }
    fit.reach = static_cast<int>(std::ceil(reach)) + margins.left() + margin + sideIndent;
    // A text with another right after it in its row keeps a space clear of it.
    fit.whole = fit.width + (around.textAfter ? spaceWidth(font) : 0) <= around.room;
    TextBox box{
        size.height() - margins.top() - margins.bottom() - 2 * margin - topIndent - bottomIndent,
        roomAbove + topIndent - clear,
        margins.bottom() - frame + margin + bottomIndent - clear - keepOffBelow};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        fit.inkHeight = std::max(fit.inkHeight, lines[i].inkHeight(ratio));
        fit.whole =
            fit.whole && inkFits(font, texts[i], lines[i], box, placementOf(alignment), ratio);
    }
    return fit;
}

Fit boxFit(const QComboBox* box, const QStringList& texts, const QFont& font, QSize size,
           const Surroundings& around, double ratio) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.rect = QRect(QPoint(0, 0), size);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    // Where the text is typed, the line edit keeps its own margins and a column for the
    // cursor.
    const int lineEditMargins = box->isEditable() ? 2 * 2 + 1 : 0;
    // The lines first: boxing their glyphs settles the advances measured after them.
    std::vector<Line> lines;
    for (const QString& text : texts) {
        lines.push_back(lineOf(font, text, ratio));
    }
    const int width =
        wholePixels(widestWidth(font, texts)) + size.width() - field.width() + lineEditMargins;
    Fit fit{width, width <= around.room, -1, 0, {}};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Line& line = lines[std::size_t(i)];
        fit.inkHeight = std::max(fit.inkHeight, line.inkHeight(ratio));
        fit.whole = fit.whole &&
                    inkFits(font, texts[i], line, {field.height()},
                            box->isEditable() ? Placement::LineEdit : Placement::Centre, ratio);
    }
    return fit;
}

// The device pixels of a push button's text as its style draws it in `font` at
// `ratio`; empty where it draws none.
QRect labelInk(const QAbstractButton* button, const QStyleOptionButton& option, const QFont& font,
               double ratio) {
    QImage image((QSizeF(option.rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // As it stands with the focus: enabled (a disabled one shows no focus frame), and
    // not held down, whatever state the button is in as it is laid out.
    QStyleOptionButton drawn = option;
    drawn.fontMetrics = QFontMetrics(font);
    drawn.state =
        (drawn.state | QStyle::State_Enabled) & ~(QStyle::State_Sunken | QStyle::State_On);
    {
        QPainter painter(&image);
        painter.setFont(font);
        button->style()->drawControl(QStyle::CE_PushButtonLabel, &drawn, &painter, button);
    }
    return inkOf(image);
}

Fit buttonFit(const QAbstractButton* button, const QString& text, const QFont& font, QSize size,
              const Surroundings& around, double ratio) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.rect = QRect(QPoint(0, 0), size);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = shownText(text);
    // The text keeps clear of the bevel, and of the focus frame drawn inside it.
    const int advance = wholePixels(measured::advance(font, shown));
    const int width =
        std::max(advance + size.width() - contents.width(), advance + 2 * kButtonFrameInset);
    // The access key's letter is underlined.
    QFont drawn = font;
    drawn.setUnderline(font.underline() || shown.size() < text.size());
    const int clearTop = std::max(1, kButtonFrameInset - contents.top());
    const int clearBottom =
        std::max(1, kButtonFrameInset - (size.height() - 1 - contents.bottom()));
    const Line line = lineOf(drawn, shown, ratio, InkFrom::Drawing);
    Fit fit{width, width <= around.room, -1, 0, {}};
    fit.inkHeight = line.inkHeight(ratio);
    if (!shown.isEmpty()) {
        // The line is centred in the contents, and its ink scales with the font about
        // that middle: how far the ink reaches from it, against how far it may.
        const double middle = contents.height() / 2.0;
        const double baseline = middle - (line.ascent + line.descent) / 2 + line.ascent;
        const double up = middle - (baseline + line.ink.top() / ratio);
        const double down =
            std::max(baseline + line.ink.bottom() / ratio, baseline + line.underline) - middle;
        if (up > 0) {
            fit.inkScale = std::min(fit.inkScale, (middle - clearTop) / up);
        }
        if (down > 0) {
            fit.inkScale = std::min(fit.inkScale, (middle - clearBottom) / down);
        }
    }
    fit.whole =
        fit.whole && inkFits(drawn, shown, line, {contents.height(), -clearTop, -clearBottom, true},
                             Placement::Centre, ratio);
    if (fit.whole && wholeRatio(ratio)) {
        // And its glyphs as the style draws them: where a line's baseline falls varies
        // with the faces Qt's font cache holds for its scripts.
        const QRect ink = labelInk(button, option, font, ratio);
        fit.whole = ink.isEmpty() || (ink.top() >= kButtonFrameInset * ratio &&
                                      ink.bottom() < (size.height() - kButtonFrameInset) * ratio);
    }
    return fit;
}

}  // namespace

void buildFaces(const QWidget* control, const QStringList& texts, const QFont& font) {
    // A character's advance builds the font for its script; a digit's, for the digits
    // every label measures.
    const auto build = [&](const QFont& each) {
        const QFontMetricsF metrics(each);
        metrics.horizontalAdvance(QLatin1Char('0'));
        QSet<int> scripts{QChar(u'0').script()};
        for (const QString& text : texts) {
            for (const QChar c : text) {
                if (!scripts.contains(c.script())) {
                    scripts.insert(c.script());
                    metrics.horizontalAdvance(c);
                }
            }
        }
    };
    build(font);
    const double ratio = control->devicePixelRatioF();
    if (ratio != 1) {
        build(scaledFont(font, ratio));
    }
}

bool drawnAlike(const QWidget* control, const QFont& first, const QFont& second) {
    const auto pixels = [](const QFont& font) { return QFontInfo(font).pixelSize(); };
    const double ratio = control->devicePixelRatioF();
    QFont resized = first;
    resized.setPointSizeF(second.pointSizeF());
    return resized == second && pixels(first) == pixels(second) &&
           (ratio == 1 || pixels(scaledFont(first, ratio)) == pixels(scaledFont(second, ratio)));
}

QFont scaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * scale));
    }
    return font;
}

int spaceWidth(const QFont& font) {
    return static_cast<int>(std::floor(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))));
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

Fit fitOf(const QWidget* control, int indent, const QStringList& texts, const QFont& font,
          QSize size, const Surroundings& around) {
    const double ratio = control->devicePixelRatioF();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return labelFit(label, indent, texts, font, size, around, ratio);
    }
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        return boxFit(box, texts, font, size, around, ratio);
    }
    return buttonFit(static_cast<const QAbstractButton*>(control), texts.value(0), font, size,
                     around, ratio);
}

}  // namespace screens::measure
