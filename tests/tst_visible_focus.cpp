// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus is, and the aggression level, as a player sees them: the
// pixels of the real windows under Fusion (the style Debian's GNOME and KDE give the
// game), in Fusion's light palette and in dark palettes as a dark desktop sets them; and
// in every style Qt ships, with Qt's gtk3 theme where the run loads it, on the game's
// own controls only.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "visible_focus.h"
#include "window_fixture.h"

namespace {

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

QImage look(const QImage& picture, const QWidget* control) {
    return picture.copy(boxIn(picture, control));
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

// The style Debian's GNOME and KDE give a Qt 6 program, which the tests without a style
// of their own run in.
const QString kDesktopStyle = QStringLiteral("Fusion");

// The platform theme this run has: "gtk3" where Qt's gtk3 theme is loaded in the process
// (QT_QPA_PLATFORMTHEME=gtk3, on a display GTK can open), "generic" otherwise.
QString platformTheme() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqgtk3.so")
               ? QStringLiteral("gtk3")
               : QStringLiteral("generic");
}

// Every style Qt ships with this installation ("windows", "fusion"), by the name
// QApplication::setStyle takes.
QStringList qtStyles() {
    QStringList names;
    for (const QString& key : QStyleFactory::keys()) {
        names << key.toLower();
    }
    return names;
}

// The game's own controls, by window.
const std::pair<const char*, const char*> kOwnControls[] = {
    {"frmCMain", "cbot1"},      {"frmCMain", "Cbot2"},     {"frmCMain", "cboO"},
    {"frmCMain", "cmdOK"},      {"frmCMatch", "cmdPrint"}, {"frmCMatch", "hsc1"},
    {"frmCMatch2", "cmdPrint"}, {"frmCMatch2", "hsc1"},    {"frmCResult", "cmdNew"}};

// How whole a frame the pixels changed from `before` to `after` make around `box`: on
// each side, within a few pixels of its edge, the longest share of a row (top, bottom)
// or column (left, right) whose pixels changed to something that stands out 3:1 from
// what was there; the least of the four sides. A frame all round gives about 1 (a
// button's, drawn inside its outline, a little less); a text
// cursor, a selected text or a changed arrow, which lie inside, give little.
double frameAround(const QImage& after, const QImage& before, const QRect& box) {
    const int reach = std::lround(4 * after.devicePixelRatio());
    auto changed = [&](int x, int y) {
        return contrast(after.pixel(x, y), before.pixel(x, y)) >= 3.0;
    };
    auto share = [&](bool rows, int line) {
        const int length = rows ? box.width() : box.height();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            count += rows ? changed(box.left() + i, line) : changed(line, box.top() + i);
        }
        return double(count) / std::max(1, length);
    };
    double least = 1.0;
    for (const auto& [rows, edge, inward] : {std::tuple{true, box.top(), 1},
                                             {true, box.bottom(), -1},
                                             {false, box.left(), 1},
                                             {false, box.right(), -1}}) {
        double best = 0.0;
        for (int step = 0; step < reach; ++step) {
            best = std::max(best, share(rows, edge + inward * step));
        }
        least = std::min(least, best);
    }
    return least;
}

// Whether `part` of the window `shown` looks exactly as a new, plain instance of the
// style `name` draws it: the window's pixels under the application's style against
// those with the plain style set on the window and everything in it, in the part's box.
// Empty when they agree, else how they differ.
QString differenceFromPlainStyle(QWidget* shown, QWidget* part, const QString& name) {
    const QImage wrapped = pictureOf(shown);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    QList<QWidget*> widgets = shown->findChildren<QWidget*>();
    widgets << shown;
    for (QWidget* widget : widgets) {
        widget->setStyle(plain.get());
    }
    const QImage plainPicture = pictureOf(shown);
    for (QWidget* widget : widgets) {
        widget->setStyle(nullptr);
    }
    const QRect box = boxIn(wrapped, part);
    if (wrapped.size() != plainPicture.size() || !wrapped.rect().contains(box)) {
        return QStringLiteral("the window's picture changed size");
    }
    int count = 0;
    QRect where;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (wrapped.pixel(x, y) != plainPicture.pixel(x, y)) {
                ++count;
                where |= QRect(x - box.left(), y - box.top(), 1, 1);
            }
        }
    }
    if (count == 0) {
        return {};
    }
    return QStringLiteral("%1 pixels differ from the plain %2 style, within %3,%4 %5x%6")
        .arg(count)
        .arg(name)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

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
    void ownControlsInEveryStyle_data();
    void ownControlsInEveryStyle();
    void openListsAsTheStyleDrawsThem_data();
    void openListsAsTheStyleDrawsThem();
    void messageBoxAsTheStyleDrawsIt_data();
    void messageBoxAsTheStyleDrawsIt();
    void oversBoxTextStandsOut_data();
    void oversBoxTextStandsOut();
    void wrapsTheStyleTheApplicationHas();
    void aNewApplicationStyleIsWrappedToo();

private:
    // The window of the test's row (its column "window") opened in the row's palette
    // ("palette"), or in the row's style ("style").
    QWidget* openInRowPalette(TestGame& test) const {
        QFETCH(QString, palette);
        QFETCH(QString, window);
        test.desktop.setPalette(palettes_.value(palette));
        return test.opened(window);
    }
    static QWidget* openInRowStyle(TestGame& test, const QString& window) {
        QFETCH(QString, style);
        test.desktop.setStyle(style, kDesktopStyle);
        return test.opened(window);
    }
    QHash<QString, QPalette> palettes_;
};

void VisibleFocus::initTestCase() {
    // A run asked to load Qt's gtk3 theme proves nothing about it unless it did.
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3")) {
        QVERIFY2(platformTheme() == QLatin1String("gtk3"),
                 "Qt's gtk3 theme did not load (qt6-gtk-platformtheme, and a display for GTK)");
    }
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
    QFETCH(int, key);
    TestGame test;
    QWidget* shown = openInRowPalette(test);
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
    QFETCH(QString, control);
    TestGame test;
    QWidget* shown = openInRowPalette(test);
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
    QFETCH(int, level);
    TestGame test;
    QWidget* shown = openInRowPalette(test);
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

void VisibleFocus::ownControlsInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QString theme = platformTheme();
    for (const QString& style : qtStyles()) {
        for (const bool enabled : {true, false}) {
            for (auto [window, control] : kOwnControls) {
                QTest::addRow("%s theme, %s, %s, %s %s", qPrintable(theme), qPrintable(style),
                              enabled ? "enabled" : "disabled", window, control)
                    << style << enabled << QString::fromLatin1(window)
                    << QString::fromLatin1(control);
            }
        }
    }
}

// In every style: each of the game's controls, given the focus by the program, shows a
// frame all round that stands out 3:1 from what it covers (the editable team boxes as
// much as the others); disabled, it is drawn exactly as the plain style draws it, the
// aggression bar's thumb included.
void VisibleFocus::ownControlsInEveryStyle() {
    QFETCH(bool, enabled);
    QFETCH(QString, window);
    QFETCH(QString, control);
    TestGame test;
    QWidget* shown = openInRowStyle(test, window);
    QVERIFY(shown);
    QWidget* target = shown->findChild<QWidget*>(control);
    QVERIFY(target);
    if (!enabled) {
        target->setEnabled(false);
        // Nothing has the focus: on an innings window the bar, where it would go next,
        // overlaps the button's bottom row.
        if (QWidget* focused = shown->focusWidget()) {
            focused->clearFocus();
        }
        QFETCH(QString, style);
        const QString difference = differenceFromPlainStyle(shown, target, style);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focused = pictureOf(shown);
    target->clearFocus();
    const QImage unfocused = pictureOf(shown);
    const double whole = frameAround(focused, unfocused, boxIn(focused, target));
    QVERIFY2(whole >= 0.8, qPrintable(QStringLiteral("the focus frame runs along %1% of the "
                                                     "control's least side")
                                          .arg(std::lround(whole * 100))));
}

void VisibleFocus::openListsAsTheStyleDrawsThem_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("part");
    const QString theme = platformTheme();
    // The team lists are longer than an open list shows, and scroll.
    const std::pair<const char*, const char*> parts[] = {{"cbot1", "scroll bar"},
                                                         {"Cbot2", "scroll bar"},
                                                         {"cbot1", "items"},
                                                         {"Cbot2", "items"},
                                                         {"cboO", "items"}};
    for (const QString& style : qtStyles()) {
        for (auto [box, part] : parts) {
            QTest::addRow("%s theme, %s, %s list's %s", qPrintable(theme), qPrintable(style), box,
                          part)
                << style << QString::fromLatin1(box) << QString::fromLatin1(part);
        }
    }
}

// The open list of each of the setup window's boxes is the style's own: its scroll bar
// (which has no aggression level to show) and its items, the current one with the
// style's own focus rectangle, look exactly as the plain style draws them.
void VisibleFocus::openListsAsTheStyleDrawsThem() {
    QFETCH(QString, box);
    QFETCH(QString, part);
    TestGame test;
    QWidget* shown = openInRowStyle(test, QStringLiteral("frmCMain"));
    QVERIFY(shown);
    auto* choices = shown->findChild<QComboBox*>(box);
    QVERIFY(choices);
    choices->setFocus(Qt::OtherFocusReason);
    choices->showPopup();
    QAbstractItemView* list = choices->view();
    QTRY_VERIFY(list->isVisible());
    QWidget* drawn = list;
    if (part == QLatin1String("scroll bar")) {
        drawn = list->verticalScrollBar();
        QVERIFY2(drawn->isVisible(), "the open list shows no scroll bar");
    } else {
        // The current entry carries the view's focus rectangle.
        list->setFocus(Qt::OtherFocusReason);
        QVERIFY(list->hasFocus());
        QVERIFY(list->currentIndex().isValid());
    }
    QFETCH(QString, style);
    const QString difference = differenceFromPlainStyle(list->window(), drawn, style);
    choices->hidePopup();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void VisibleFocus::messageBoxAsTheStyleDrawsIt_data() {
    QTest::addColumn<QString>("style");
    const QString theme = platformTheme();
    for (const QString& style : qtStyles()) {
        QTest::addRow("%s theme, %s", qPrintable(theme), qPrintable(style)) << style;
    }
}

// The message box is the style's own: its OK, focused as the box opens over the chase,
// looks exactly as a plain instance of the style draws it, with no frame of the game's.
// The button alone is compared: a style set on the whole box lays it out afresh.
void VisibleFocus::messageBoxAsTheStyleDrawsIt() {
    QFETCH(QString, style);
    TestGame test;
    QWidget* shown = openInRowStyle(test, QStringLiteral("frmCMatch2"));
    QVERIFY(shown);
    bool focused = false;
    int differing = -1;
    withRealMessageBox(
        [&] { runtime::messageBox(shown, QStringLiteral("All Out. Innings Over!")); },
        [&](QMessageBox* box) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            focused = QTest::qWaitFor([&] { return ok->hasFocus(); });
            const QImage drawn = pictureOf(ok);
            const std::unique_ptr<QStyle> plain(QStyleFactory::create(style));
            ok->setStyle(plain.get());
            const QImage plainLook = pictureOf(ok);
            ok->setStyle(nullptr);
            differing = drawn.size() == plainLook.size() ? 0 : drawn.width() * drawn.height();
            for (int y = 0; differing == 0 && y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    differing += drawn.pixel(x, y) != plainLook.pixel(x, y);
                }
            }
            ok->click();
        });
    QVERIFY2(focused, "the box's OK has no focus");
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels of OK differ from the plain %2 style")
                            .arg(differing)
                            .arg(style)));
}

void VisibleFocus::oversBoxTextStandsOut_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("focused");
    const QString theme = platformTheme();
    for (const QString& style : qtStyles()) {
        for (const bool focused : {true, false}) {
            QTest::addRow("%s theme, %s, %s", qPrintable(theme), qPrintable(style),
                          focused ? "focused" : "unfocused")
                << style << focused;
        }
    }
}

// The overs box's number stands out 4.5:1 (WCAG's contrast for text) from the ground
// around it, focused or not: the pixel of the number that stands out most, against the
// colour most of the box's text field has.
void VisibleFocus::oversBoxTextStandsOut() {
    QFETCH(bool, focused);
    TestGame test;
    QWidget* shown = openInRowStyle(test, QStringLiteral("frmCMain"));
    QVERIFY(shown);
    auto* overs = shown->findChild<QComboBox*>(QStringLiteral("cboO"));
    QVERIFY(overs && !overs->isEditable());
    QCOMPARE(overs->currentText(), QStringLiteral("10"));
    if (focused) {
        overs->setFocus(Qt::OtherFocusReason);
        QVERIFY(overs->hasFocus());
    } else {
        shown->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::OtherFocusReason);
    }
    const QImage picture = pictureOf(shown);
    QStyleOptionComboBox option;
    option.initFrom(overs);
    option.subControls = QStyle::SC_All;
    option.editable = false;
    option.frame = overs->hasFrame();
    // The text field, clear of the box's outline and of a focus frame along it.
    const QRect field =
        overs->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, overs)
            .intersected(overs->rect().adjusted(4, 4, -4, -4));
    const QList<QRgb> pixels = pixelsIn(picture, boxIn(picture, overs, field));
    QVERIFY(!pixels.isEmpty());
    QHash<QRgb, int> counts;
    for (const QRgb pixel : pixels) {
        ++counts[pixel];
    }
    const QRgb ground =
        std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    double most = 1.0;
    for (const QRgb pixel : pixels) {
        most = std::max(most, contrast(pixel, ground));
    }
    QVERIFY2(most >= 4.5, qPrintable(QStringLiteral("the number stands out %1:1 from its ground %2")
                                         .arg(most, 0, 'f', 2)
                                         .arg(QColor(ground).name())));
}

// The style the application has, not a new one of the same name, goes inside the
// wrapper, which the application owns and which owns it in turn.
void VisibleFocus::wrapsTheStyleTheApplicationHas() {
    for (const QString& name : qtStyles()) {
        TestDesktop styled;
        styled.setStyle(kDesktopStyle, kDesktopStyle);
        const QPointer<QStyle> own = QStyleFactory::create(name);
        QVERIFY(own);
        QApplication::setStyle(own);
        Game game;
        auto* style = qobject_cast<screens::VisibleFocusStyle*>(QApplication::style());
        QVERIFY(style);
        QVERIFY2(own, "the application's style was deleted, and another put in its place");
        QCOMPARE(style->baseStyle(), own.data());
        QCOMPARE(own->parent(), style);
        QCOMPARE(style->parent(), QCoreApplication::instance());
        QCOMPARE(game.setup().style(), style);
    }
}

// A style set while the game's windows are open replaces the wrapper and the style in
// it (nothing is left behind), and is wrapped in turn: the open window's controls show
// the focus in the new style.
void VisibleFocus::aNewApplicationStyleIsWrappedToo() {
    Game game;
    QWidget* shown = openWindow(game, QStringLiteral("frmCMain"));
    QVERIFY(shown);
    const QPointer<QStyle> before = QApplication::style();
    QVERIFY(qobject_cast<screens::VisibleFocusStyle*>(before));
    const QPointer<QStyle> wrappedBefore =
        static_cast<screens::VisibleFocusStyle*>(before.data())->baseStyle();
    for (const QString& name : qtStyles()) {
        TestDesktop styled;
        styled.setStyle(name, kDesktopStyle);
        QVERIFY2(!before && !wrappedBefore, "the style replaced is still there");
        QTRY_VERIFY(qobject_cast<screens::VisibleFocusStyle*>(QApplication::style()));
        auto* style = static_cast<screens::VisibleFocusStyle*>(QApplication::style());
        QCOMPARE(style->baseStyle()->name(), name);
        QCOMPARE(shown->style(), style);
        QWidget* box = shown->findChild<QWidget*>(QStringLiteral("cbot1"));
        box->setFocus(Qt::OtherFocusReason);
        const QImage focused = pictureOf(shown);
        box->clearFocus();
        const QImage unfocused = pictureOf(shown);
        QVERIFY2(frameAround(focused, unfocused, boxIn(focused, box)) >= 0.8,
                 qPrintable("no focus frame in " + name));
    }
}

QTEST_MAIN(VisibleFocus)
#include "tst_visible_focus.moc"
