// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window the player drags to a screen of another device pixel ratio is laid out for
// that screen: every place, size and font as in the same window opened there. CTest
// runs this on the offscreen platform with two screens side by side, one of ratio 1 and
// one of ratio 2 (two_screens.json), the way a laptop's panel and a monitor stand.
#include <QScreen>

#include "window_fixture.h"

namespace {

QScreen* screenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

// The window named `name` of that game, opened on `screen` and laid out when it first
// shows there; nullptr if it does not come up there. The setup window opens with the
// game, on the first screen: it is closed (the harness records the end of the program
// the close asks for) and built again, to open where it is put.
QWidget* openedOn(Game& game, const QString& name, QScreen* screen) {
    if (name == QLatin1String("frmCMain")) {
        game.screens.setup.close();
    }
    QWidget* window = windowNamed(game, name);
    window->move(screen->geometry().topLeft() + QPoint(40, 40));
    window->show();
    if (!QTest::qWaitForWindowExposed(window) || window->screen() != screen) {
        return nullptr;
    }
    return window;
}

}  // namespace

class ScreenRatio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aMovedWindowIsLaidOutForItsNewScreen_data();
    void aMovedWindowIsLaidOutForItsNewScreen();
};

void ScreenRatio::initTestCase() {
    QVERIFY2(screenOfRatio(1) && screenOfRatio(2),
             "needs a screen of ratio 1 and one of ratio 2: QT_QPA_PLATFORM="
             "offscreen:configfile=tests/two_screens.json");
}

void ScreenRatio::aMovedWindowIsLaidOutForItsNewScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // The desktop fonts at which the window is laid out otherwise at ratio 2 than at
    // ratio 1, where the faces' ink falls on other device pixels: the chase's underlined
    // side name needs a row more or less (the other windows lay out alike at these).
    const std::tuple<const char*, const char*, int> fonts[] = {{"frmCMatch2", "Noto Sans", 9},
                                                               {"frmCMatch2", "Noto Sans", 12},
                                                               {"frmCMatch2", "Noto Sans", 20}};
    for (const auto& [window, face, points] : fonts) {
        for (const auto& [from, to] : {std::pair{1.0, 2.0}, {2.0, 1.0}}) {
            QTest::addRow("%s, %s %d pt, ratio %g to %g", window, face, points, from, to)
                << QString::fromLatin1(window) << QString::fromLatin1(face) << points << from << to;
        }
    }
}

// Opened on one screen and moved to the other, as a window manager moves it: the window
// is laid out again, exactly as the same window opened on the new screen. The two
// screens' windows differ, or the row would show nothing.
void ScreenRatio::aMovedWindowIsLaidOutForItsNewScreen() {
    QFETCH(QString, window);
    QFETCH(double, from);
    QFETCH(double, to);
    TestDesktop desktop;
    desktop.setRowFont();
    QScreen* first = screenOfRatio(from);
    QScreen* next = screenOfRatio(to);

    Game there;
    QWidget* opened = openedOn(there, window, next);
    QVERIFY2(opened, "the window does not open on the screen it is put on");
    const Places wanted = placesOf(opened);

    Game game;
    QWidget* moved = openedOn(game, window, first);
    QVERIFY2(moved, "the window does not open on the screen it is put on");
    const Places before = placesOf(moved);
    QVERIFY2(!difference(wanted, before).isEmpty(),
             qPrintable(QStringLiteral("opened at ratio %1, the window is laid out as at ratio %2")
                            .arg(to)
                            .arg(from)));

    moved->move(next->geometry().topLeft() + QPoint(80, 60));
    QTRY_COMPARE(moved->screen(), next);
    QCOMPARE(moved->devicePixelRatioF(), to);
    QTRY_COMPARE_WITH_TIMEOUT(difference(wanted, placesOf(moved)), QString(), 2000);
}

QTEST_MAIN(ScreenRatio)
#include "tst_screen_ratio.moc"
