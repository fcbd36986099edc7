// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus is, and the aggression level, as a player sees them: the
// pixels of the real windows under Fusion (the style Debian's GNOME and KDE give the
// game), in Fusion's light palette and in dark palettes as a dark desktop sets them.
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

#include "game_harness.h"
#include "visible_focus.h"

namespace {

// WCAG 2 relative luminance, and the contrast of two colours.
double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The middle one of `pixels` in order of luminance.
QRgb median(QList<QRgb> pixels) {
    const auto middle = pixels.begin() + pixels.size() / 2;
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QRgb a, QRgb b) { return luminance(a) < luminance(b); });
    return *middle;
}

// A palette set role by role, active and inactive alike, as a desktop's colour scheme
// sets it.
QPalette desktopPalette(const char* window, const char* base, const char* button, const char* text,
                        const char* highlight) {
    const QColor windowColour = QColor::fromString(QLatin1String(window));
    const QColor foreground = QColor::fromString(QLatin1String(text));
    QPalette palette(QColor::fromString(QLatin1String(button)), windowColour);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, windowColour},
        {QPalette::Base, QColor::fromString(QLatin1String(base))},
        {QPalette::AlternateBase, windowColour},
        {QPalette::Button, QColor::fromString(QLatin1String(button))},
        {QPalette::WindowText, foreground},
        {QPalette::Text, foreground},
        {QPalette::ButtonText, foreground},
        {QPalette::Highlight, QColor::fromString(QLatin1String(highlight))},
        {QPalette::HighlightedText, foreground}};
    for (const auto& [role, colour] : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    return palette;
}

// The application palette for one test, put back afterwards.
class PaletteForTheTest {
public:
    explicit PaletteForTheTest(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteForTheTest() { QApplication::setPalette(saved_); }
    PaletteForTheTest(const PaletteForTheTest&) = delete;
    PaletteForTheTest& operator=(const PaletteForTheTest&) = delete;

private:
    QPalette saved_;
};

// A window of the game, shown and active with the focus where it opens with it.
QWidget* openWindow(Game& game, const QString& name) {
    QWidget* window = nullptr;
    if (name == QLatin1String("frmCMain")) {
        window = &game.setup();
    } else if (name == QLatin1String("frmCMatch")) {
        game.screens.firstInnings.show();
        window = &game.firstInnings();
    } else if (name == QLatin1String("frmCMatch2")) {
        game.screens.chase.show();
        window = &game.chase();
    } else {
        game.screens.result.show();
        window = &game.result();
    }
    return activate(window) ? window : nullptr;
}

// The window's focus stops in Tab order, from where the focus opens.
QList<QWidget*> focusStops(QWidget* window) {
    QStringList names = {QStringLiteral("cmdNew")};
    if (window->objectName() == QLatin1String("frmCMain")) {
        names = {QStringLiteral("cbot1"), QStringLiteral("Cbot2"), QStringLiteral("cboO"),
                 QStringLiteral("cmdOK")};
    } else if (window->objectName().startsWith(QLatin1String("frmCMatch"))) {
        names = {QStringLiteral("cmdPrint"), QStringLiteral("hsc1")};
    }
    QList<QWidget*> stops;
    for (const QString& name : names) {
        stops << window->findChild<QWidget*>(name);
    }
    return stops;
}

// The box of a control in a picture of its window, in the picture's pixels.
QRect boxIn(const QImage& picture, const QWidget* control, const QRect& part = {}) {
    const QRect inControl = part.isNull() ? control->rect() : part;
    const QRect inWindow = inControl.translated(control->mapTo(control->window(), QPoint(0, 0)));
    const qreal ratio = picture.devicePixelRatio();
    return QRect(std::lround(inWindow.x() * ratio), std::lround(inWindow.y() * ratio),
                 std::lround(inWindow.width() * ratio), std::lround(inWindow.height() * ratio));
}

QImage look(const QImage& picture, const QWidget* control) {
    return picture.copy(boxIn(picture, control));
}

QImage pictureOf(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QRgb> pixelsIn(const QImage& picture, const QRect& box) {
    QList<QRgb> pixels;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            pixels << picture.pixel(x, y);
        }
    }
    return pixels;
}

const char* const kPalettes[] = {"light", "Breeze Dark", "Adwaita dark"};

}  // namespace

class VisibleFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTabStepMovesTheFocusVisibly_data();
    void everyTabStepMovesTheFocusVisibly();
    void focusFrameStandsOutFromWhatItCovers_data();
    void focusFrameStandsOutFromWhatItCovers();
    void thumbStandsOutFromTheGroove_data();
    void thumbStandsOutFromTheGroove();
    void wrapsTheApplicationStyleOnce();

private:
    QPalette palette(const QString& name) const { return palettes_.value(name); }
    QHash<QString, QPalette> palettes_;
};

void VisibleFocus::initTestCase() {
    // Fusion is what Debian 12's GNOME and KDE give a Qt 6 program.
    QApplication::setStyle(QStringLiteral("Fusion"));
    palettes_.insert(QStringLiteral("light"), QApplication::style()->standardPalette());
    // KDE's Breeze Dark and GNOME's dark Adwaita, whose highlight is too dark to stand
    // out on its own grey.
    palettes_.insert(QStringLiteral("Breeze Dark"),
                     desktopPalette("#202326", "#141618", "#292c30", "#fcfcfc", "#3daee9"));
    palettes_.insert(QStringLiteral("Adwaita dark"),
                     desktopPalette("#353535", "#2d2d2d", "#353535", "#eeeeec", "#15539e"));
    // A blinking text cursor would change the pictures between two looks.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void VisibleFocus::everyTabStepMovesTheFocusVisibly_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    for (const char* palette : kPalettes) {
        for (const char* window : {"frmCMain", "frmCMatch", "frmCMatch2"}) {
            for (auto [key, name] : {std::pair{Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Backtab"}}) {
                QTest::addRow("%s, %s, %s", palette, window, name)
                    << QString::fromLatin1(palette) << QString::fromLatin1(window) << int(key);
            }
        }
    }
}

// Twice round the window by key: at every step the control the focus reaches changes,
// the one it left goes back to exactly how it looked unfocused, and the others stay as
// they were.
// The focus the window opens with, set by the program, shows too.
void VisibleFocus::everyTabStepMovesTheFocusVisibly() {
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QFETCH(int, key);
    const PaletteForTheTest colours(this->palette(palette));
    Game game;
    QWidget* shown = openWindow(game, window);
    QVERIFY(shown);
    const QList<QWidget*> stops = focusStops(shown);
    QVERIFY(stops.size() > 1 && !stops.contains(nullptr));
    QCOMPARE(shown->focusWidget(), stops.first());
    const QImage opening = look(pictureOf(shown), stops.first());

    QHash<QWidget*, QImage> focused;
    QHash<QWidget*, QImage> unfocused;
    QWidget* before = stops.first();
    for (int step = 1; step <= 2 * stops.size(); ++step) {
        QVERIFY(pressKey(shown, Qt::Key(key)));
        QWidget* now = shown->focusWidget();
        QVERIFY(stops.contains(now));
        QVERIFY(now != before);
        const QImage picture = pictureOf(shown);
        for (QWidget* control : stops) {
            QHash<QWidget*, QImage>& seen = control == now ? focused : unfocused;
            const QImage current = look(picture, control);
            if (seen.contains(control)) {
                QVERIFY2(current == seen[control],
                         qPrintable(control->objectName() + " looks otherwise than before, " +
                                    (control == now ? "focused" : "unfocused")));
            } else {
                seen.insert(control, current);
            }
        }
        before = now;
    }
    for (QWidget* control : stops) {
        QVERIFY2(focused.value(control) != unfocused.value(control),
                 qPrintable(control->objectName() + " looks the same focused and unfocused"));
    }
    QVERIFY2(opening != unfocused.value(stops.first()),
             qPrintable(stops.first()->objectName() + " hides the focus the window opens with"));
}

void VisibleFocus::focusFrameStandsOutFromWhatItCovers_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const std::pair<const char*, const char*> controls[] = {
        {"frmCMain", "cbot1"},      {"frmCMain", "Cbot2"},     {"frmCMain", "cboO"},
        {"frmCMain", "cmdOK"},      {"frmCMatch", "cmdPrint"}, {"frmCMatch", "hsc1"},
        {"frmCMatch2", "cmdPrint"}, {"frmCMatch2", "hsc1"},    {"frmCResult", "cmdNew"}};
    for (const char* palette : kPalettes) {
        for (auto [window, control] : controls) {
            QTest::addRow("%s, %s, %s", palette, window, control)
                << QString::fromLatin1(palette) << QString::fromLatin1(window)
                << QString::fromLatin1(control);
        }
    }
}

// The focus given by the program (no key pressed), against none: the pixels that change
// stand out 3:1 from what they were, median against median. "Start", "Next Ball" and
// "New Match" are default buttons: this is a focused default button against an
// unfocused one.
void VisibleFocus::focusFrameStandsOutFromWhatItCovers() {
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QFETCH(QString, control);
    const PaletteForTheTest colours(this->palette(palette));
    Game game;
    QWidget* shown = openWindow(game, window);
    QVERIFY(shown);
    QWidget* target = shown->findChild<QWidget*>(control);
    QVERIFY(target);
    if (auto* button = qobject_cast<QPushButton*>(target)) {
        QVERIFY(button->isDefault());
    }
    target->setFocus(Qt::OtherFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focusedPicture = pictureOf(shown);
    target->clearFocus();
    QVERIFY(!target->hasFocus());
    const QImage unfocusedPicture = pictureOf(shown);

    QList<QRgb> nowShown;
    QList<QRgb> wasShown;
    const QRect box = boxIn(focusedPicture, target);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (focusedPicture.pixel(x, y) != unfocusedPicture.pixel(x, y)) {
                nowShown << focusedPicture.pixel(x, y);
                wasShown << unfocusedPicture.pixel(x, y);
            }
        }
    }
    QVERIFY2(!nowShown.isEmpty(), "the focus changes nothing");
    const double ratio = contrast(median(nowShown), median(wasShown));
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("the focus frame stands out %1:1 over %2 "
                                                     "pixels")
                                          .arg(ratio, 0, 'f', 2)
                                          .arg(nowShown.size())));
}

void VisibleFocus::thumbStandsOutFromTheGroove_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("level");
    for (const char* palette : kPalettes) {
        for (const char* window : {"frmCMatch", "frmCMatch2"}) {
            for (int level = 1; level <= 3; ++level) {
                QTest::addRow("%s, %s, level %d", palette, window, level)
                    << QString::fromLatin1(palette) << QString::fromLatin1(window) << level;
            }
        }
    }
}

// The aggression level is where the thumb is: it stands out 3:1 from the groove on either
// side of it, median against median, focused or not.
void VisibleFocus::thumbStandsOutFromTheGroove() {
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QFETCH(int, level);
    const PaletteForTheTest colours(this->palette(palette));
    Game game;
    QWidget* shown = openWindow(game, window);
    QVERIFY(shown);
    auto* bar = shown->findChild<QScrollBar*>(QStringLiteral("hsc1"));
    QVERIFY(bar);
    bar->setValue(level);

    const QStyleOptionSlider option = barOption(bar);
    auto part = [&](QStyle::SubControl sub) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, bar);
    };
    for (const bool focused : {false, true}) {
        if (focused) {
            bar->setFocus(Qt::OtherFocusReason);
            QVERIFY(bar->hasFocus());
        }
        const QImage picture = pictureOf(shown);
        const QRgb thumb =
            median(pixelsIn(picture, boxIn(picture, bar, part(QStyle::SC_ScrollBarSlider))));
        const QList<QRgb> groove =
            pixelsIn(picture, boxIn(picture, bar, part(QStyle::SC_ScrollBarSubPage))) +
            pixelsIn(picture, boxIn(picture, bar, part(QStyle::SC_ScrollBarAddPage)));
        QVERIFY(!groove.isEmpty());
        const double ratio = contrast(thumb, median(groove));
        QVERIFY2(ratio >= 3.0,
                 qPrintable(QStringLiteral("the thumb stands out %1:1 from the groove%2")
                                .arg(ratio, 0, 'f', 2)
                                .arg(focused ? " with the focus" : "")));
    }
}

// Every window of the game draws through the same one wrapper around whatever style the
// application had, however many times the screens are built.
void VisibleFocus::wrapsTheApplicationStyleOnce() {
    for (const char* name : {"Windows", "Fusion"}) {
        QApplication::setStyle(QString::fromLatin1(name));
        Game game;
        const QPointer<screens::VisibleFocusStyle> style =
            qobject_cast<screens::VisibleFocusStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QString::fromLatin1(name).toLower());
        QCOMPARE(game.setup().style(), style.data());
        Game again;
        screens::VisibleFocusStyle::install();
        QVERIFY2(style, "a second install replaced the style");
        QCOMPARE(QApplication::style(), style.data());
        QVERIFY(!qobject_cast<screens::VisibleFocusStyle*>(style->baseStyle()));
    }
}

QTEST_MAIN(VisibleFocus)
#include "tst_visible_focus.moc"
