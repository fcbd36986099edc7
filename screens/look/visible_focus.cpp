// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visible_focus.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "aggression_bar.h"
#include "contrast.h"

namespace screens {

namespace {

// Set on each of the game's own windows.
const char* const kGameWindow = "quillabyGameWindow";

bool isGameWindow(const QWidget* window) {
    return window && window->property(kGameWindow).toBool();
}

// The focus frame's width, in device-independent pixels.
constexpr int kFrameWidth = 2;

// How far the marks must stand out: 3:1 (WCAG non-text contrast), or in high contrast
// 4.5:1.
bool highContrastAsked = false;
double marksContrast() {
    return highContrastAsked ? kTextContrast : kNonTextContrast;
}

// What the base style paints for a control, on the window's colour, in an image as big
// as the control, for measuring what a mark drawn over it must stand out from.
template <class Paint>
QImage basePicture(const QStyleOption& option, Paint paint) {
    QImage picture(option.rect.size(), QImage::Format_RGB32);
    picture.fill(option.palette.color(QPalette::Window));
    QPainter painter(&picture);
    painter.translate(-option.rect.topLeft());
    paint(&painter);
    return picture;
}

// Of the pixels of `picture` in `area` (in the control's coordinates), the one a mark
// must stand out from: the darkest where they are light on the whole, the lightest
// where they are dark. The tenth from either end in order of luminance, so that a stray
// pixel of a rounded corner or an arrow does not decide.
QColor groundOf(const QImage& picture, const QStyleOption& option, const QRegion& area) {
    std::vector<std::pair<double, QRgb>> pixels;
    for (const QRect& rect : area.translated(-option.rect.topLeft()).intersected(picture.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                pixels.emplace_back(luminance(pixel), pixel);
            }
        }
    }
    if (pixels.empty()) {
        return option.palette.color(QPalette::Window);
    }
    std::sort(pixels.begin(), pixels.end());
    const bool light = pixels[pixels.size() / 2].first > kMiddleLuminance;
    const std::size_t tenth = pixels.size() / 10;
    return QColor(pixels[light ? tenth : pixels.size() - 1 - tenth].second);
}

// The band a focus frame along the inside of `rect` covers.
QRegion frameArea(const QRect& rect) {
    return QRegion(rect).subtracted(
        QRegion(rect.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth)));
}

// What identifies a look of a control for measuring: its palette, size and state, and
// `more` of its option.
QString lookKey(const char* what, const QStyleOption& option, std::initializer_list<qint64> more) {
    QString key = QString::fromLatin1(what);
    for (const qint64 part :
         {qint64(option.palette.cacheKey()), qint64(option.palette.currentColorGroup()),
          qint64(option.rect.width()), qint64(option.rect.height()), qint64(option.state.toInt()),
          qint64(option.direction)}) {
        key += QLatin1Char(' ') + QString::number(part);
    }
    for (const qint64 part : more) {
        key += QLatin1Char(' ') + QString::number(part);
    }
    return key;
}

// Whether `widget` is one of the game's own controls, which get the marks: a push button
// or drop-down of one of the game's windows, or the aggression bar, while enabled (a
// disabled control neither takes the focus nor moves, and is drawn as the style draws
// it). An open list, its scroll bar and its items are widgets of their own, and are not.
bool ownControl(const QWidget* widget, const QStyleOption& option) {
    if (!widget || !(option.state & QStyle::State_Enabled)) {
        return false;
    }
    if (qobject_cast<const AggressionBar*>(widget)) {
        return true;
    }
    return (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget)) &&
           isGameWindow(widget->parentWidget());
}

// Draws the focus frame along the inside of `rect`, in the palette's highlight made to
// stand out from `ground`.
void drawFocusFrame(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const QColor& ground) {
    const QColor colour = standOut(palette.color(QPalette::Highlight), ground, marksContrast());
    const int side = rect.height() - 2 * kFrameWidth;
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), kFrameWidth), colour);
    painter->fillRect(
        QRect(rect.left(), rect.bottom() - kFrameWidth + 1, rect.width(), kFrameWidth), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + kFrameWidth, kFrameWidth, side), colour);
    painter->fillRect(
        QRect(rect.right() - kFrameWidth + 1, rect.top() + kFrameWidth, kFrameWidth, side), colour);
}

// Whether `widget` gets an outline of its own: in high contrast, each of the game's
// controls, and the message box's button, while enabled. The style's own outline is a
// shade of the window's colour, which high contrast asks to stand out more.
bool outlined(const QWidget* widget, const QStyleOption& option) {
    if (!highContrastAsked || !widget || !(option.state & QStyle::State_Enabled)) {
        return false;
    }
    return ownControl(widget, option) || (qobject_cast<const QPushButton*>(widget) &&
                                          qobject_cast<const QMessageBox*>(widget->window()));
}

// A line along the inside of `rect`, in the palette's colour for the controls' outlines
// (Dark: the desktop theme's borders) made to stand out from the window's colour as a
// mark must.
void drawOutline(QPainter* painter, const QRect& rect, const QPalette& palette) {
    const QColor colour =
        standOut(palette.color(QPalette::Dark), palette.color(QPalette::Window), marksContrast());
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

}  // namespace

void markGameWindow(QWidget* window) {
    window->setProperty(kGameWindow, true);
}

VisibleFocusStyle::VisibleFocusStyle(QStyle* base) : QProxyStyle(base) {}

VisibleFocusStyle::~VisibleFocusStyle() {
    // QApplication::setStyle deletes the style it replaces; the new one is wrapped once
    // the change is done. At the application's end there is nothing left to wrap.
    if (QCoreApplication::instance() && !QCoreApplication::closingDown()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &VisibleFocusStyle::install,
                                  Qt::QueuedConnection);
    }
}

QColor VisibleFocusStyle::remembered(const QString& key,
                                     const std::function<QColor()>& measure) const {
    const auto known = grounds_.constFind(key);
    if (known != grounds_.constEnd()) {
        return *known;
    }
    if (grounds_.size() >= 256) {
        grounds_.clear();  // palettes or sizes that came and went
    }
    return *grounds_.insert(key, measure());
}

void VisibleFocusStyle::setHighContrast(bool asked) {
    highContrastAsked = asked;
}

void VisibleFocusStyle::install() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QCoreApplication::closingDown() ||
        qobject_cast<VisibleFocusStyle*>(QApplication::style())) {
        return;
    }
    // The very style the application has (the desktop's, or the one -style named, with
    // whatever state it holds) goes inside. The proxy takes it over from the application,
    // which owns the proxy from then on and so does not delete the style it replaces.
    QApplication::setStyle(new VisibleFocusStyle(QApplication::style()));
}

// Each of the game's controls is drawn by the base style as if unfocused, and its focus
// frame on top: the base style's own focus cue may be faint, shown only after a key has
// moved the focus, or (Windows' highlighted box) low in contrast.
void VisibleFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (!option || !ownControl(widget, *option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (option && element == CE_PushButton && outlined(widget, *option)) {
            drawOutline(painter, option->rect, option->palette);
        }
        return;
    }
    if (element == CE_ComboBoxLabel) {
        // The box's text in its own colour on the box's own ground: Windows would draw
        // a focused box's text in the highlight's text colour, meant for a field filled
        // with the highlight, which the box no longer has.
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox unfocused = *box;
            unfocused.state &= ~(State_HasFocus | State_Selected);
            QProxyStyle::drawControl(element, &unfocused, painter, widget);
            return;
        }
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    if (outlined(widget, unfocused)) {
        drawOutline(painter, button->rect, button->palette);
    }
    if (!(button->state & State_HasFocus)) {
        return;
    }
    // Just inside the button's outline, where the frame reads as the button's own and
    // keeps clear of its text.
    const QRect frame = button->rect.adjusted(1, 1, -1, -1);
    const QColor ground = remembered(lookKey("button", unfocused, {unfocused.features}), [&] {
        const QImage face = basePicture(unfocused, [&](QPainter* picture) {
            QProxyStyle::drawControl(CE_PushButtonBevel, &unfocused, picture, widget);
        });
        return groundOf(face, unfocused, frameArea(frame));
    });
    drawFocusFrame(painter, frame, button->palette, ground);
    // A large font's text (its access key's underline first) may still reach the
    // frame: there, the text goes on top.
    QStyleOptionButton label = unfocused;
    label.rect = proxy()->subElementRect(SE_PushButtonContents, &unfocused, widget);
    painter->save();
    painter->setClipRegion(frameArea(frame), Qt::IntersectClip);
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    painter->restore();
}

void VisibleFocusStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
    if (!option || !ownControl(widget, *option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (control == CC_ComboBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox unfocused = *box;
            unfocused.state &= ~(State_HasFocus | State_Selected);
            QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
            // Inside an outline of its own, which the focus frame leaves whole.
            QRect edge = box->rect;
            if (outlined(widget, unfocused)) {
                drawOutline(painter, box->rect, box->palette);
                edge.adjust(1, 1, -1, -1);
            }
            if (box->state & State_HasFocus) {
                // Along the edge: an editable box's text field covers its inside.
                const QColor ground =
                    remembered(lookKey("drop-down", unfocused, {box->editable, box->frame}), [&] {
                        const QImage drawn = basePicture(unfocused, [&](QPainter* picture) {
                            QProxyStyle::drawComplexControl(control, &unfocused, picture, widget);
                        });
                        return groundOf(drawn, unfocused, frameArea(edge));
                    });
                drawFocusFrame(painter, edge, box->palette, ground);
            }
            return;
        }
    }
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            QStyleOptionSlider unfocused = *bar;
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
            // Measured without the bar's own animation state, which painting may move.
            QStyleOptionSlider measured = unfocused;
            measured.styleObject = nullptr;
            std::optional<QImage> drawn;
            auto picture = [&]() -> const QImage& {
                if (!drawn) {
                    drawn = basePicture(measured, [&](QPainter* onto) {
                        QProxyStyle::drawComplexControl(control, &measured, onto, widget);
                    });
                }
                return *drawn;
            };
            auto key = [&](const char* what) {
                return lookKey(what, unfocused,
                               {bar->orientation, bar->minimum, bar->maximum, bar->sliderPosition,
                                bar->pageStep, bar->upsideDown, qint64(bar->subControls),
                                qint64(bar->activeSubControls)});
            };
            const QRect slider = proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget);
            if ((bar->subControls & SC_ScrollBarSlider) && slider.isValid()) {
                const QColor groove = remembered(key("groove"), [&] {
                    const QRegion pages =
                        QRegion(proxy()->subControlRect(control, bar, SC_ScrollBarAddPage, widget))
                            .united(
                                proxy()->subControlRect(control, bar, SC_ScrollBarSubPage, widget));
                    return groundOf(picture(), unfocused, pages);
                });
                // The thumb is filled inside the focus frame's reach, so that the frame
                // stays whole where it passes the thumb.
                const int inset = kFrameWidth + 1;
                painter->fillRect(
                    slider.adjusted(inset, inset, -inset, -inset),
                    standOut(bar->palette.color(QPalette::Highlight), groove, marksContrast()));
            }
            QRect edge = bar->rect;
            if (outlined(widget, unfocused)) {
                drawOutline(painter, bar->rect, bar->palette);
                edge.adjust(1, 1, -1, -1);
            }
            if (bar->state & State_HasFocus) {
                const QColor ground = remembered(key("scroll bar"), [&] {
                    return groundOf(picture(), unfocused, frameArea(edge));
                });
                drawFocusFrame(painter, edge, bar->palette, ground);
            }
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace screens
