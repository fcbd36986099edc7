// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window of the game as a player sees it: on a desktop of the test's own (its font,
// palette, style, language and direction, put back afterwards), shown, active, and its
// pixels, with the contrast of two colours as WCAG 2 weighs it.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "game_harness.h"

// The game's window named `name` ("frmCMain", "frmCMatch", "frmCMatch2", "frmCResult"),
// built if it is not yet, and not shown.
inline QWidget* windowNamed(Game& game, const QString& name) {
    if (name == QLatin1String("frmCMain")) {
        return &game.setup();
    }
    if (name == QLatin1String("frmCMatch")) {
        return &game.firstInnings();
    }
    if (name == QLatin1String("frmCMatch2")) {
        return &game.chase();
    }
    return &game.result();
}

// The game's window named `name`, shown and exposed; nullptr if it does not come up.
inline QWidget* shownWindow(Game& game, const QString& name) {
    QWidget* window = windowNamed(game, name);
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The game's window named `name`, shown and active with the focus where it opens with
// it, as the game opens it (the setup window opens with the game); nullptr if it cannot
// be made the active window.
inline QWidget* openWindow(Game& game, const QString& name) {
    QWidget* window = windowNamed(game, name);
    if (window != &game.setup()) {
        window->show();
        window->raise();
    }
    return activate(window) ? window : nullptr;
}

// The desktop one test runs on, set for the whole application and put back when the
// test ends, the last setting first.
class TestDesktop {
public:
    TestDesktop() = default;
    ~TestDesktop() {
        while (!putBack_.empty()) {
            putBack_.back()();
            putBack_.pop_back();
        }
    }
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    // The desktop's font as the desktop's font settings hand it to Qt: a face and a size,
    // or (an empty face and 0 points) the platform's own.
    void setFont(const QString& face, int points) {
        const QFont before = QApplication::font();
        putBack_.push_back([before] { QApplication::setFont(before); });
        QFont font = before;
        if (!face.isEmpty()) {
            font.setFamily(face);
        }
        if (points > 0) {
            font.setPointSize(points);
        }
        QApplication::setFont(font);
    }
    // The font of the test's row: its columns "face" and "points".
    void setRowFont() {
        QFETCH(QString, face);
        QFETCH(int, points);
        setFont(face, points);
    }
    // The language and font of the test's row: its columns "language", "face" and
    // "points". Whether the game speaks the language.
    bool setRowDesktop() {
        QFETCH(QString, language);
        const bool speaks = setLanguage(language);
        setRowFont();
        return speaks;
    }
    // The game in `language` ("en" for English), English again afterwards. Whether the
    // game speaks it: English is the game's own, every other language a translation.
    bool setLanguage(const QString& language) {
        putBack_.push_back([] {
            runtime::useLanguage(QLocale(QLocale::English));
            QApplication::processEvents();
        });
        return runtime::useLanguage(QLocale(language)) == (language != QLatin1String("en"));
    }
    void setPalette(const QPalette& palette) {
        const QPalette before = QApplication::palette();
        putBack_.push_back([before] { QApplication::setPalette(before); });
        QApplication::setPalette(palette);
    }
    // The application style by name; the style named `afterwards` when the test ends.
    void setStyle(const QString& name, const QString& afterwards) {
        putBack_.push_back([afterwards] { QApplication::setStyle(afterwards); });
        QApplication::setStyle(name);
    }
    void setLayoutDirection(Qt::LayoutDirection direction) {
        const Qt::LayoutDirection before = QApplication::layoutDirection();
        putBack_.push_back([before] {
            QApplication::setLayoutDirection(before);
            QApplication::processEvents();
        });
        QApplication::setLayoutDirection(direction);
    }

private:
    std::vector<std::function<void()>> putBack_;
};

// A whole game of one test's own on the desktop the test sets for it: the game is built
// when first asked for, after the settings made so far, and is gone before they are put
// back.
class TestGame {
public:
    TestDesktop desktop;

    Game& game() {
        if (!game_) {
            game_.emplace();
        }
        return *game_;
    }
    QWidget* window(const QString& name) { return windowNamed(game(), name); }
    QWidget* shown(const QString& name) { return shownWindow(game(), name); }
    QWidget* opened(const QString& name) { return openWindow(game(), name); }

private:
    std::optional<Game> game_;
};

// A rectangle as "x,y wxh".
inline QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Every control's place and font, and the window's client size ("window"), by name.
struct Places {
    QMap<QString, QRect> rects;
    QMap<QString, QString> fonts;
};

inline Places placesOf(QWidget* screen) {
    Places places;
    places.rects.insert(QStringLiteral("window"), QRect(QPoint(), screen->size()));
    for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().isEmpty()) {
            places.rects.insert(control->objectName(), control->geometry());
            places.fonts.insert(control->objectName(), control->font().toString());
        }
    }
    return places;
}

// The first difference between two sets of places, or nothing.
inline QString difference(const Places& expected, const Places& actual) {
    if (expected.rects.keys() != actual.rects.keys()) {
        return QStringLiteral("other controls: ") + actual.rects.keys().join(' ');
    }
    for (const QString& name : expected.rects.keys()) {
        if (expected.rects.value(name) != actual.rects.value(name)) {
            return QStringLiteral("%1 at %2, expected %3")
                .arg(name, rectText(actual.rects.value(name)),
                     rectText(expected.rects.value(name)));
        }
        if (expected.fonts.value(name) != actual.fonts.value(name)) {
            return QStringLiteral("%1 in %2, expected %3")
                .arg(name, actual.fonts.value(name), expected.fonts.value(name));
        }
    }
    return {};
}

// The pixels of a widget, as its window would put it on the screen.
inline QImage pictureOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of a control (or of `part` of it, in its own coordinates) in a picture of its
// window, in the picture's pixels.
inline QRect boxIn(const QImage& picture, const QWidget* control, const QRect& part = {}) {
    const QRect inControl = part.isNull() ? control->rect() : part;
    const QRect inWindow = inControl.translated(control->mapTo(control->window(), QPoint(0, 0)));
    const qreal ratio = picture.devicePixelRatio();
    return QRect(std::lround(inWindow.x() * ratio), std::lround(inWindow.y() * ratio),
                 std::lround(inWindow.width() * ratio), std::lround(inWindow.height() * ratio));
}

// WCAG 2 relative luminance, and the contrast of two colours.
inline double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
