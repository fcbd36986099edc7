// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace screens {

namespace {

// Sizes are whole pixels; a text a hair wider than its box would lose its last column.
int wholePixels(double width) {
    return static_cast<int>(std::ceil(width)) + 1;
}

QFont scaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * scale));
    }
    return font;
}

// A button's text as drawn: "&Start" shows "Start" with its "S" underlined.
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

QChar widestDigit(const QFontMetricsF& metrics) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    return widest;
}

// The widest a text can be drawn in the font, with each "0" as the widest digit.
double widestWidth(const QFontMetricsF& metrics, const QStringList& texts) {
    const QChar digit = widestDigit(metrics);
    double widest = 0;
    for (QString text : texts) {
        text.replace(QLatin1Char('0'), digit);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

// Where a line of text sits in its box: as QPainter places it (labels, buttons, a
// drop-down's own field), or as a line edit does (a drop-down you can type in).
enum class Placement { Top, Centre, Bottom, LineEdit };

// The box a text is drawn in: its height, and how far beyond its top and bottom the
// control still shows ink while the text's line stays inside the box (QPainter clips
// to the box only when the line does not fit it).
struct TextBox {
    int height;
    int above = 0;
    int below = 0;
    int clear = 0;  // how far the ink keeps off the box's top and bottom
};

// A text's line as QPainter lays it out: the tallest ascent and descent of the fonts
// that draw it, fallback faces for other scripts too (logical pixels); and its ink
// about the baseline as drawn at the screen's pixel ratio (device pixels).
struct Line {
    double ascent;
    double descent;
    QRectF ink;
};

QTextLine laidOut(QTextLayout& layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

Line measuredLine(const QFont& font, QString text, double ratio) {
    if (text.contains(QLatin1Char('0'))) {
        // Any digit can stand there.
        text.replace(QLatin1Char('0'), widestDigit(QFontMetricsF(font)));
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
    if (font.underline()) {
        const QFontMetricsF metrics(drawn);
        ink.setBottom(std::max(ink.bottom(), metrics.underlinePos() + metrics.lineWidth()));
    }
    return {line.ascent(), line.descent(), ink};
}

// The same text in the same font is measured once a run: both team lists hold the same
// eleven names, and a window is laid out again on every change of font or direction.
Line lineOf(const QFont& font, const QString& text, double ratio) {
    static QHash<QString, Line> measured;
    const QString key = font.toString() + QChar(0x1F) + QString::number(ratio) + QChar(0x1F) + text;
    const auto known = measured.constFind(key);
    if (known != measured.constEnd()) {
        return *known;
    }
    const Line line = measuredLine(font, text, ratio);
    measured.insert(key, line);
    return line;
}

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
        const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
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
    const double above = lineInside ? box.above : 0;
    const double below = lineInside ? box.below : 0;
    // Glyphs are drawn with their baseline on the nearest whole device pixel. Where a
    // logical pixel is not a whole number of device pixels, or the faces are drawn
    // unhinted for a scaled screen, where the rounding falls varies by a pixel: keep one
    // spare.
    const int drawnAt = qRound(baseline * ratio);
    const int spare = deviceSpare(ratio);
    return std::floor(drawnAt + line.ink.top()) >= std::ceil((box.clear - above) * ratio) + spare &&
           std::ceil(drawnAt + line.ink.bottom()) <=
               std::floor((box.height + below - box.clear) * ratio) - spare;
}

Placement placementOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignBottom) {
        return Placement::Bottom;
    }
    return alignment & Qt::AlignVCenter ? Placement::Centre : Placement::Top;
}

struct Fit {
    int width;
    bool whole;
    int indent = -1;  // for a label, the indent it takes
};

// What a label needs across for its texts, and whether they show whole at this size.
// `indent` is its indent as built.
Fit labelFit(const QLabel* label, int indent, const QStringList& texts, const QFont& font,
             QSize size, int room, double ratio) {
    const QMargins margins = label->contentsMargins();  // its frame among them
    const int frame = label->frameWidth();
    const int margin = label->margin();
    const Qt::Alignment alignment = label->alignment();
    Fit fit{0, false, indent};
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
    for (const QString& text : texts) {
        lines.push_back(lineOf(font, text, ratio));
        if (placementOf(alignment) == Placement::Top && !text.isEmpty()) {
            const double above = deviceSpare(ratio) - (qRound(lines.back().ascent * ratio) +
                                                       std::floor(lines.back().ink.top()));
            rise = std::max(rise, static_cast<int>(std::ceil(above / ratio)));
        }
    }
    const int roomAbove = margins.top() - frame + margin;
    if (rise > roomAbove + indent) {
        indent = rise - roomAbove;
        fit.indent = indent;
    }
    const int sideIndent = alignment & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0;
    const int topIndent = alignment & Qt::AlignTop ? indent : 0;
    const int bottomIndent = alignment & Qt::AlignBottom ? indent : 0;
    if (label->wordWrap()) {
        // A label that breaks its text into lines (the result) keeps its width; its
        // lines must fit its height, with a row to spare for the ink of the last one.
        fit.width = size.width();
        const QFontMetricsF metrics(font);
        const QChar digit = widestDigit(metrics);
        const double across =
            size.width() - margins.left() - margins.right() - 2 * margin - sideIndent;
        const double down = size.height() - margins.top() - margins.bottom() - 2 * margin -
                            topIndent - bottomIndent - 1;
        fit.whole = std::all_of(texts.begin(), texts.end(), [&](QString text) {
            text.replace(QLatin1Char('0'), digit);
            return metrics.boundingRect(QRectF(0, 0, across, 1e6), Qt::TextWordWrap, text)
                       .height() <= down;
        });
        return fit;
    }
    fit.width = wholePixels(widestWidth(QFontMetricsF(font), texts)) + margins.left() +
                margins.right() + 2 * margin + sideIndent;
    fit.whole = fit.width <= room;
    // The ink may reach the frame, as long as the line stays inside its box.
    TextBox box{
        size.height() - margins.top() - margins.bottom() - 2 * margin - topIndent - bottomIndent,
        roomAbove + topIndent, margins.bottom() - frame + margin + bottomIndent};
    for (qsizetype i = 0; i < texts.size() && fit.whole; ++i) {
        fit.whole = inkFits(font, texts[i], lines[i], box, placementOf(alignment), ratio);
    }
    return fit;
}

Fit boxFit(const QComboBox* box, const QStringList& texts, const QFont& font, QSize size, int room,
           double ratio) {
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
    const int width = wholePixels(widestWidth(QFontMetricsF(font), texts)) + size.width() -
                      field.width() + lineEditMargins;
    bool whole = width <= room;
    for (const QString& text : texts) {
        whole =
            whole && inkFits(font, text, lineOf(font, text, ratio), {field.height()},
                             box->isEditable() ? Placement::LineEdit : Placement::Centre, ratio);
    }
    return {width, whole};
}

Fit buttonFit(const QAbstractButton* button, const QString& text, const QFont& font, QSize size,
              int room, double ratio) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.rect = QRect(QPoint(0, 0), size);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = shownText(text);
    const int width =
        wholePixels(QFontMetricsF(font).horizontalAdvance(shown)) + size.width() - contents.width();
    // The access key's letter is underlined. A text that touches the bevel reads as cut:
    // it keeps a pixel off.
    QFont drawn = font;
    drawn.setUnderline(font.underline() || shown.size() < text.size());
    return {width,
            width <= room && inkFits(drawn, shown, lineOf(drawn, shown, ratio),
                                     {contents.height(), 0, 0, 1}, Placement::Centre, ratio)};
}

// What a control needs across for its texts, and whether they show whole, at this size
// and with this much room.
Fit fitOf(QWidget* widget, int indent, const QStringList& texts, const QFont& font, QSize size,
          int room) {
    const double ratio = widget->devicePixelRatioF();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return labelFit(label, indent, texts, font, size, room, ratio);
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        return boxFit(box, texts, font, size, room, ratio);
    }
    return buttonFit(static_cast<const QAbstractButton*>(widget), texts.value(0), font, size, room,
                     ratio);
}

// A label's alignment in a right-to-left window: the text starts at the right, whatever
// script it is in (a plain label would otherwise follow its text's own direction).
Qt::Alignment mirrored(Qt::Alignment alignment) {
    if (alignment & Qt::AlignAbsolute) {
        return alignment;
    }
    Qt::Alignment result = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
    if (alignment & Qt::AlignLeft) {
        result |= Qt::AlignRight;
    } else if (alignment & Qt::AlignRight) {
        result |= Qt::AlignLeft;
    } else {
        result |= alignment & Qt::AlignHorizontal_Mask;
    }
    return result;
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
    texts_.push_back({label, std::move(texts)});
}

void TextFit::add(QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i);
    }
    texts_.push_back({box, std::move(entries)});
}

void TextFit::add(QAbstractButton* button) {
    texts_.push_back({button, {button->text()}});
}

void TextFit::takeTable() {
    tableSize_ = window_->size();
    for (QObject* child : window_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // An empty widget (the screen reader's announcements) takes no place.
        if (!widget || widget->isWindow() || widget->geometry().isEmpty()) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        controls_.push_back({widget, widget->geometry(), widget->testAttribute(Qt::WA_SetFont),
                             widget->font(), label ? label->indent() : -1,
                             label ? label->alignment() : Qt::Alignment()});
    }
}

TextFit::Layout TextFit::layoutAt(double scale) const {
    Layout layout;
    layout.scale = scale;
    layout.width = qRound(tableSize_.width() * scale);
    // Edges are scaled, so that controls side by side stay side by side.
    for (const Control& control : controls_) {
        const QRect& table = control.table;
        const QPoint topLeft(qRound(table.x() * scale), qRound(table.y() * scale));
        const QPoint bottomRight(qRound((table.x() + table.width()) * scale),
                                 qRound((table.y() + table.height()) * scale));
        layout.rects.emplace_back(topLeft, bottomRight - QPoint(1, 1));
        layout.fonts.push_back(control.hasOwnFont ? scaledFont(control.ownFont, scale)
                                                  : window_->font());
        layout.indents.push_back(control.indent);
    }
    // Neighbours that share a one-pixel seam in the table share one pixel still.
    for (std::size_t a = 0; a < controls_.size(); ++a) {
        for (std::size_t b = 0; b < controls_.size(); ++b) {
            const QRect& first = controls_[a].table;
            const QRect& second = controls_[b].table;
            const QRect shared = first.intersected(second);
            if (a == b || shared.isEmpty()) {
                continue;
            }
            if (shared.width() <= 1 && first.x() < second.x()) {
                layout.rects[a].setRight(layout.rects[b].left() + shared.width() - 1);
            }
            if (shared.height() <= 1 && first.y() < second.y()) {
                layout.rects[a].setBottom(layout.rects[b].top() + shared.height() - 1);
            }
        }
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const Texts& texts = texts_[i];
        QRect& rect = layout.rects[texts.control];
        // A control may grow up to the nearest control to its right that shares more
        // than a one-pixel seam of its height, or the window's edge.
        int limit = layout.width;
        for (std::size_t other = 0; other < controls_.size(); ++other) {
            const QRect& next = layout.rects[other];
            const int sharedRows =
                std::min(next.bottom(), rect.bottom()) - std::max(next.top(), rect.top()) + 1;
            if (other != texts.control && controls_[other].widget &&
                !controls_[other].widget->isHidden() && sharedRows > 1 && next.x() > rect.x()) {
                limit = std::min(limit, next.x());
            }
        }
        const Fit fit = fitOf(texts.widget, controls_[texts.control].indent, texts.texts,
                              layout.fonts[texts.control], rect.size(), limit - rect.x());
        layout.indents[texts.control] = fit.indent;
        rect.setWidth(std::max(rect.width(), std::min(fit.width, limit - rect.x())));
        layout.rooms.push_back(limit - rect.x());
        if (!fit.whole) {
            layout.cut.push_back(i);
        }
    }
    return layout;
}

bool TextFit::fits(const Layout& layout, const std::vector<std::size_t>& beyondHelp) {
    return std::all_of(layout.cut.begin(), layout.cut.end(), [&](std::size_t cut) {
        return std::find(beyondHelp.begin(), beyondHelp.end(), cut) != beyondHelp.end();
    });
}

void TextFit::apply() {
    const For now{window_->font(), window_->layoutDirection(), window_->devicePixelRatioF(),
                  texts_.size()};
    if (laidOutFor_ == now) {
        return;
    }
    laidOutFor_ = now;
    if (!tableSize_.isValid()) {
        takeTable();
        for (Texts& texts : texts_) {
            const auto found = std::find_if(
                controls_.begin(), controls_.end(),
                [&](const Control& control) { return control.widget == texts.widget; });
            texts.control = static_cast<std::size_t>(found - controls_.begin());
        }
        std::erase_if(texts_,
                      [&](const Texts& texts) { return texts.control == controls_.size(); });
    }
    Layout chosen = layoutAt(1);
    // A text in a font of its own grows with the window, so no factor brings it into
    // its box; every other text fits once the window is large enough.
    std::vector<std::size_t> beyondHelp;
    for (const std::size_t cut : chosen.cut) {
        if (controls_[texts_[cut].control].hasOwnFont) {
            beyondHelp.push_back(cut);
        }
    }
    if (!fits(chosen, beyondHelp)) {
        chosen = smallestFit(beyondHelp);
        if (!fits(chosen, beyondHelp)) {
            // Some text is cut whatever the factor (ink above its font's line, say):
            // the factor that holds all the others is enough.
            beyondHelp.insert(beyondHelp.end(), chosen.cut.begin(), chosen.cut.end());
            chosen = smallestFit(beyondHelp);
        }
    }
    for (const std::size_t cut : beyondHelp) {
        if (controls_[texts_[cut].control].hasOwnFont) {
            shrinkToFit(cut, chosen);
        }
    }
    beyondHelp_ = std::move(beyondHelp);
    place(chosen);
}

TextFit::Layout TextFit::smallestFit(const std::vector<std::size_t>& beyondHelp) const {
    // Coarse steps up to the first factor that fits, then the smallest finer step below
    // it that fits too.
    const double coarse = 8 * kScaleStep;
    double scale = 1;
    Layout chosen;
    do {
        scale += coarse;
        chosen = layoutAt(scale);
    } while (!fits(chosen, beyondHelp) && scale < kLargestScale);
    for (double finer = scale - coarse + kScaleStep; finer < scale; finer += kScaleStep) {
        Layout candidate = layoutAt(finer);
        if (fits(candidate, beyondHelp)) {
            return candidate;
        }
    }
    return chosen;
}

void TextFit::shrinkToFit(std::size_t index, Layout& layout) const {
    // The last resort, for a text too long for any factor: its own font, smaller.
    const Texts& texts = texts_[index];
    QFont& font = layout.fonts[texts.control];
    QRect& rect = layout.rects[texts.control];
    const int room = layout.rooms[index];
    const int tableWidth = qRound(controls_[texts.control].table.width() * layout.scale);
    const int indent = controls_[texts.control].indent;
    Fit fit = fitOf(texts.widget, indent, texts.texts, font, rect.size(), room);
    while (!fit.whole && font.pointSizeF() > 4) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        fit = fitOf(texts.widget, indent, texts.texts, font, rect.size(), room);
    }
    rect.setWidth(std::max(tableWidth, std::min(fit.width, room)));
    layout.indents[texts.control] = fit.indent;
}

void TextFit::place(const Layout& layout) {
    const bool mirror = window_->layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        QWidget* widget = control.widget;
        if (!widget) {
            continue;
        }
        QRect rect = layout.rects[i];
        if (mirror) {
            rect.moveLeft(layout.width - rect.x() - rect.width());
        }
        widget->setFont(control.hasOwnFont ? layout.fonts[i] : QFont());
        widget->setGeometry(rect);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setIndent(layout.indents[i]);
            label->setAlignment(mirror ? mirrored(control.alignment) : control.alignment);
        }
    }
    if (layout.scale != scale_) {
        scale_ = layout.scale;
        window_->resize(qRound(tableSize_.width() * scale_), qRound(tableSize_.height() * scale_));
    }
}

}  // namespace screens
