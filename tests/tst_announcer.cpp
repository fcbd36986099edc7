// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real announcer on a real accessibility bridge (X11 and AT-SPI, started by
// desktop_session.sh): every announcement reaches the bridge as a notification that
// shows with the news as its name, repeats included, whatever has the focus, and
// nothing is drawn for it.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "game_harness.h"

namespace {

// The notifications that reach the bridge, as "window: name", each name read as it is
// shown, as a screen reader reads it (unless a test turns that off).
QStringList& heard() {
    static QStringList notes;
    return notes;
}
bool readNames = true;
int shown = 0;  // notifications shown, read or not

// The objects whose names reach the bridge as changed.
QStringList& renamed() {
    static QStringList names;
    return names;
}

// How often the figure a test watches has been painted, and how often it had been as
// each notification was shown.
int paints = 0;
QList<int> paintsWhenTold;

class PaintCount : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// What reaches the bridge, in order: "told: window" for news, "active: window" as a
// window becomes the active one.
QStringList& sequence() {
    static QStringList events;
    return events;
}

// Hears of each window's activation as the accessibility bridge does: from the
// application, by an event filter installed before any news (the bridge installs its
// own as it starts), which passes the activation on to screen readers.
class ActivationWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            sequence() << "active: " + watched->objectName();
        }
        return false;
    }
};

void listen(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        renamed() << event->object()->objectName();
        return;
    }
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* face = event->accessibleInterface();
    if (face && face->role() == QAccessible::Notification) {
        ++shown;
        paintsWhenTold << paints;
        const QString window = static_cast<QWidget*>(event->object())->window()->objectName();
        sequence() << "told: " + window;
        // Within a status bar, which Orca speaks the news of without a "notification"
        // before it.
        QAccessibleInterface* holder = face->parent();
        if (!holder || holder->role() != QAccessible::StatusBar) {
            heard() << window + ": not within a status bar";
        }
        if (readNames) {
            heard() << window + ": " + face->text(QAccessible::Name);
        }
    }
}

// A five-over match started, and the first `overs` overs of its first innings played,
// each of `runs` and no event.
bool firstInningsPlayed(Game& game, int overs, int runs = 1) {
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    if (!pressKey(&game.setup(), Qt::Key_Return)) {
        return false;
    }
    for (int over = 0; over < overs; ++over) {
        if (!playOver(game, game.firstInnings(), runs, kPlainFate)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class Announcer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() {
        heard().clear();
        renamed().clear();
        sequence().clear();
        readNames = true;
        shown = 0;
        paints = 0;
        paintsWhenTold.clear();
    }
    void newsReachesTheBridgeAsANotification();
    void aPressIsHeardWhateverHasTheFocus();
    void eachResultIsHeardOnce();
    void aHurriedPressLosesNoNews();
    void theHandOverIsToldAheadOfTheChaseWindow();
    void aQuickPressCarriesTheHandOver_data();
    void aQuickPressCarriesTheHandOver();
    void bothEndingsTellTheLastOver();
    void newsForAHiddenWindowIsDropped();
    void newsIsPutIntoWordsWhenFirstRead();
    void eachOverIsToldWithItsOwnBoardOnceItIsPainted();
    void onlyTheShownFiguresTellTheirChanges();
};

void Announcer::initTestCase() {
    // The bridge connects once the application has met the accessibility bus.
    QWidget window;
    window.show();
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "the accessibility bridge never became active (no AT-SPI bus?)",
                              10000);
    QAccessible::installUpdateHandler(listen);
}

void Announcer::newsReachesTheBridgeAsANotification() {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* button = new QPushButton(QStringLiteral("Next Ball"), &window);
    window.show();
    QVERIFY(activate(&window));
    button->setFocus();
    const QPixmap before = window.grab();

    // Each piece of news once the window has dealt with what it had; the same twice is
    // heard twice.
    QStringList told;
    for (const char* news : {"Out!", "Out!", "<b>Nepal</b> & co"}) {
        runtime::announce(&window, QString::fromUtf8(news));
        told << QStringLiteral("window: ") + QString::fromUtf8(news);
        QTRY_COMPARE(heard(), told);
    }
    QCOMPARE(QApplication::focusWidget(), button);
    // Nothing to see: the notification takes no room and the window looks the same.
    QWidget* notification = window.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification);
    QVERIFY(notification->geometry().isEmpty());
    QCOMPARE(window.grab().toImage(), before.toImage());
}

// Through the game's own screens: the over reaches the bridge while the focus stays on
// the aggression bar.
void Announcer::aPressIsHeardWhateverHasTheFocus() {
    Game game;
    runtime::setAnnouncementHandler({});  // the real announcer, not the recording
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    first.hsc1->setFocus();
    scriptOver(game.draws, 1, 2, rules::kOutFate);
    QVERIFY(activate(&first));
    first.cmdPrint->click();
    QTRY_COMPARE(heard(), QStringList{"frmCMatch: Out! 2 for 1 after 1 over, 2 an over."});
    QCOMPARE(first.focusWidget(), first.hsc1);
}

// Two matches in one run: the result window outlives the first one, hidden, and is
// shown again for the second; its news is heard once for each result, never again as
// the window comes back.
void Announcer::eachResultIsHeardOnce() {
    Game game;
    runtime::setAnnouncementHandler({});
    for (int match = 1; match <= 2; ++match) {
        QVERIFY(firstInningsPlayed(game, 5));
        QVERIFY(activate(&game.chase()));
        heard().clear();
        for (int over = 0; over < 5; ++over) {  // level with the target: a tie
            QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
        }
        QVERIFY(game.result().isVisible());
        const QString news =
            "frmCResult: 1 run. 5 for 0 after 5 overs, 1 an over. India and "
            "Australia tied the match. ";
        QTRY_COMPARE(heard().filter(QStringLiteral("frmCResult")), QStringList{news});
        QTest::qWait(100);  // anything more would come at once
        QCOMPARE(heard().filter(QStringLiteral("frmCResult")), QStringList{news});
        QVERIFY(pressKey(&game.result(), Qt::Key_Return));  // New Match
        QVERIFY(!game.result().isVisible());
    }
}

// Enter pressed again at once as the chase opens, before the chase has become the
// active window: its first over is told after what the hand-over had to tell. The
// hand-over's essentials went with it: the next over, however soon, is told alone.
void Announcer::aHurriedPressLosesNoNews() {
    struct StoppedClock {  // every press "soon" after the last news
        StoppedClock() {
            runtime::setAnnouncementClock([] { return qint64(1000); });
        }
        ~StoppedClock() { runtime::setAnnouncementClock({}); }
    } clock;
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(firstInningsPlayed(game, 4));
    QTRY_COMPARE(heard().size(), 4);
    heard().clear();
    scriptOver(game.draws, 1, 1, kPlainFate);
    scriptOver(game.draws, 1, 2, kPlainFate);
    QTest::keyClick(game.firstInnings().cmdPrint, Qt::Key_Return);
    QVERIFY(game.chase().isVisible());
    QTest::keyClick(game.chase().cmdPrint, Qt::Key_Return);
    QVERIFY(game.draws.queue.empty());
    QVERIFY(activate(&game.chase()));
    QTRY_VERIFY(!heard().isEmpty());
    QTest::qWait(100);  // anything more would come at once
    QCOMPARE(heard(), QStringList{"frmCMatch2: 1 run, India made 5, 6 needed in 5 overs. "
                                  "5 for 0 after 5 overs, 1 an over. Australia's innings. "
                                  "Aggression level 1 of 3. 2 runs, 4 needed in 4 overs. 2 for "
                                  "0 after 1 over, 2 an over."});
    heard().clear();
    QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
    QTRY_VERIFY(!heard().isEmpty());
    QTest::qWait(100);
    QCOMPARE(heard(), QStringList{"frmCMatch2: 1 run, 3 needed in 3 overs. 3 for 0 after 2 overs, "
                                  "1.5 an over."});
}

// The first innings' last over opens the chase: its news reaches the bridge before
// the chase window's activation does, so a screen reader, which has just cut what it
// was saying as the first window went, says the news before the new window's title.
void Announcer::theHandOverIsToldAheadOfTheChaseWindow() {
    ActivationWatch bridge;
    qApp->installEventFilter(&bridge);
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(firstInningsPlayed(game, 4));
    QTRY_COMPARE(heard().size(), 4);
    sequence().clear();
    QVERIFY(playOver(game, game.firstInnings(), 1, kPlainFate));
    QVERIFY(activate(&game.chase()));
    QTRY_VERIFY(sequence().contains("told: frmCMatch2"));
    QTRY_VERIFY(sequence().contains("active: frmCMatch2"));
    QCOMPARE(sequence().filter(QStringLiteral("frmCMatch2")),
             QStringList({"told: frmCMatch2", "active: frmCMatch2"}));
}

// The chase's first over played soon after the hand-over was told: a screen reader
// would drop or cut the hand-over, so its essentials (the last over, what the first
// side made, what the chase needs) come again at the head of the over's news. Later
// than that, the over is told alone.
void Announcer::aQuickPressCarriesTheHandOver_data() {
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("carried");
    QTest::newRow("at once") << qint64(0) << true;
    QTest::newRow("just within") << runtime::kCarryMs - 1 << true;
    QTest::newRow("just after") << runtime::kCarryMs << false;
    QTest::newRow("much later") << qint64(60000) << false;
}

void Announcer::aQuickPressCarriesTheHandOver() {
    QFETCH(qint64, after);
    QFETCH(bool, carried);
    qint64 clock = 1000;
    runtime::setAnnouncementClock([&clock] { return clock; });
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(firstInningsPlayed(game, 5));
    QVERIFY(activate(&game.chase()));
    QTRY_COMPARE(heard().filter(QStringLiteral("frmCMatch2")).size(), 1);
    clock += after;
    QVERIFY(playOver(game, game.chase(), 2, kPlainFate));
    QTRY_COMPARE(heard().filter(QStringLiteral("frmCMatch2")).size(), 2);
    const QString over = "2 runs, 4 needed in 4 overs. 2 for 0 after 1 over, 2 an over.";
    QCOMPARE(heard().last(),
             "frmCMatch2: " + QString(carried ? "1 run, India made 5, 6 needed in 5 overs. " : "") +
                 over);
    // Carried once: the next over is told alone, however soon.
    QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
    QTRY_COMPARE(heard().filter(QStringLiteral("frmCMatch2")).size(), 3);
    QCOMPARE(heard().last(),
             QStringLiteral("frmCMatch2: 1 run, 3 needed in 3 overs. 3 for 0 after 2 overs, 1.5 "
                            "an over."));
    runtime::setAnnouncementClock({});
}

// The chase's last over is also its tenth wicket: both boxes come up, and the over is
// told once with the result, after them.
void Announcer::bothEndingsTellTheLastOver() {
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(firstInningsPlayed(game, 5, 3));
    screens::frmCMatch2& chase = game.chase();
    QVERIFY(activate(&chase));
    QVERIFY(playOver(game, chase, 2, kPlainFate));
    chase.lblM->setText(QStringLiteral("4"));
    chase.lblW1->setText(QStringLiteral("9"));
    QTRY_VERIFY(!heard().filter(QStringLiteral("14 needed in 4 overs")).isEmpty());
    heard().clear();
    QVERIFY(playOver(game, chase, 1, rules::kOutFate));
    QCOMPARE(game.prompts,
             QStringList({"Overs Completed. Innings Over!", "All Out. Innings Over!"}));
    QVERIFY(activate(&game.result()));
    QTRY_VERIFY(!heard().isEmpty());
    QTest::qWait(100);
    QCOMPARE(heard(), QStringList{"frmCResult: Out! 3 for 10 after 5 overs, 0.6 an over. India "
                                  "defeated Australia by 12 runs. "});
}

// News for a window that hides before it becomes the active one is never told: not
// when it shows again, nor with the next news.
void Announcer::newsForAHiddenWindowIsDropped() {
    QWidget other;
    other.show();
    QVERIFY(activate(&other));
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.show();  // and not the active window
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    runtime::announce(&window, QStringLiteral("Old news."));
    window.hide();
    window.show();
    QVERIFY(activate(&window));
    QTest::qWait(100);
    QCOMPARE(heard(), QStringList{});
    runtime::announce(&window, QStringLiteral("New news."));
    QTRY_COMPARE(heard(), QStringList{"window: New news."});
}

// News is put into words once, when it is first read, and not at all while nothing
// reads it.
void Announcer::newsIsPutIntoWordsWhenFirstRead() {
    QWidget window;
    window.show();
    QVERIFY(activate(&window));
    readNames = false;
    int made = 0;
    runtime::announce(&window, runtime::News([&made] {
        ++made;
        return QStringLiteral("Out!");
    }));
    QTRY_COMPARE(shown, 1);
    QTest::qWait(50);
    QCOMPARE(made, 0);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
        window.findChild<QWidget*>(QStringLiteral("announcement")));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Out!"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Out!"));
    QCOMPARE(made, 1);
}

// Two presses before the event loop runs again: the board is painted before any news
// of it is told, and each over is told with the board its own press showed.
void Announcer::eachOverIsToldWithItsOwnBoardOnceItIsPainted() {
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    QVERIFY(activate(&first));
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    PaintCount count;
    first.txtMain->installEventFilter(&count);
    QTest::qWait(50);
    const int before = paints;
    scriptOver(game.draws, 1, 1, kPlainFate);
    scriptOver(game.draws, 1, 3, rules::kWideFate);
    first.cmdPrint->click();
    first.cmdPrint->click();
    QCOMPARE(paints, before);
    QTRY_VERIFY(!heard().isEmpty());
    QTest::qWait(100);  // anything more would come at once
    QCOMPARE(heard(), QStringList{"frmCMatch: 1 run. 1 for 0 after 1 over, 1 an over. Wide Ball! "
                                  "6 for 0 after 1 over, 2 an over."});
    QCOMPARE(paintsWhenTold.size(), 1);
    QVERIFY2(paintsWhenTold.first() > before, "the news was told before the board was painted");
}

// A press renames the figures a player sees, and screen readers hear of each change; the
// fate number, never shown, changes without a word on the bus.
void Announcer::onlyTheShownFiguresTellTheirChanges() {
    Game game;
    runtime::setAnnouncementHandler({});
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    QVERIFY(activate(&first));
    renamed().clear();
    QVERIFY(playOver(game, first, 2, 17));
    QCOMPARE(first.lblW2->text(), QStringLiteral("17"));
    QCOMPARE(renamed(), QStringList({"txtMain", "lblS", "lblM", "lblA"}));
}

QTEST_MAIN(Announcer)
#include "tst_announcer.moc"
