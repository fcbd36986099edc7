// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that arrives at awkward moments: a queue of presses that outlasts the innings,
// a key held down, input while a message box is open, and a window closed while
// another screen reads it. Run under the sanitizer build as well, where a dangling screen would
// show.
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <memory>

#include "game_harness.h"

namespace {

// Stands in for the accessibility bridge under a screen reader that listens to the
// keyboard: each key from the window system (one with a time) is held back and a copy
// of it, without its time, is posted a moment later to where it was going, as Qt's
// bridge does once the screen reader has let the key pass; as the key reaches the
// window, or as the window passes it on to the focused control. Installed once the
// game's first window is up, as the bridge connects, while `holding` is set.
//
// A screen reader may take its time over a press (it cuts its speech and echoes the
// key) and let a release pass at once: with `pressAnswerMs` set, a press's copy comes
// that long after the press, and each copy still after the one before, as the screen
// reader answers the keys in turn.
class KeyHoldingBridge : public QObject {
public:
    bool holding = false;
    bool atControl = false;
    int pressAnswerMs = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!holding ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            receiver->isWidgetType() != atControl) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->timestamp() == 0) {
            return false;  // a copy: it goes on
        }
        auto copy = std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                key->nativeScanCode(), key->nativeVirtualKey(),
                                                key->nativeModifiers(), key->text(),
                                                key->isAutoRepeat(), key->count());
        if (pressAnswerMs == 0) {
            QCoreApplication::postEvent(receiver, copy.release());
            return true;
        }
        if (!clock_.isValid()) {
            clock_.start();
        }
        const qint64 now = clock_.elapsed();
        const qint64 due = std::max(waiting_.empty() ? now : waiting_.back().due,
                                    now + (key->type() == QEvent::KeyPress ? pressAnswerMs : 0));
        waiting_.push_back({receiver, std::move(copy), due});
        QTimer::singleShot(int(due - now), Qt::PreciseTimer, this, [this] { answer(); });
        return true;
    }

private:
    struct Waiting {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> copy;
        qint64 due;
    };

    void answer() {
        while (!waiting_.empty() && waiting_.front().due <= clock_.elapsed()) {
            Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            // Sent rather than posted: where the test was held up past the let-go timer's
            // time, the copy still comes first, as its time was first.
            if (next.receiver) {
                QCoreApplication::sendEvent(next.receiver, next.copy.get());
            }
        }
    }

    QElapsedTimer clock_;
    std::deque<Waiting> waiting_;
};

KeyHoldingBridge bridge;

}  // namespace

class HostileTiming : public QObject {
    Q_OBJECT
private slots:
    void queuedPressesStopAtTheHandOver();
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();
    void aHeldKeyPressesOnceOnABusyMachine_data();
    void aHeldKeyPressesOnceOnABusyMachine();
    void aHeldEntersOverIsToldAgainWhenLetGo_data();
    void aHeldEntersOverIsToldAgainWhenLetGo();
    void inputWhileAMessageBoxIsOpenChangesNothing();
    void aScreenClosedWhileAnotherReadsItIsBuiltAfresh();
};

// A thousand Enter presses queued on the first innings' window before any is handled:
// the innings takes exactly its five overs, then hides, and the rest reach nothing.
void HostileTiming::queuedPressesStopAtTheHandOver() {
    Game game;
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    QVERIFY(activate(&first));
    for (int i = 0; i < 5; ++i) {
        scriptOver(game.draws, 1, 2, kPlainFate);
    }
    QWindow* window = first.windowHandle();
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
    QCOMPARE(game.draws.log, std::string("RDRDRDRDRDRDRDRDRDRD"));
    QCOMPARE(first.lblM->text(), QStringLiteral("5"));
    QCOMPARE(first.lblS->text(), QStringLiteral("10"));
    QVERIFY(!first.isVisible());
    QCOMPARE(game.chase().lblM->text(), QStringLiteral("0"));
    QCOMPARE(game.chase().lblT2S->text(), QStringLiteral("10"));
}

namespace {

// A key held down as the keyboard sends it: the press, then releases and presses
// marked as repeats, 40 ms apart, then the release.
// A held key as a busy machine delivers it: the window system had no time to pair each
// repeat's release with its press, so neither is marked as a repeat, but the two carry
// the same time, or times `apartMs` apart (a millisecond, where the window system is
// busy itself).
void holdKeyUnmarked(QObject* target, Qt::Key key, int repeats, int apartMs = 0) {
    static quint64 time = 100000;
    const auto send = [&](QEvent::Type type) {
        QKeyEvent event(type, key, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::KeyPress);
    for (int i = 0; i < repeats; ++i) {
        time += 33;
        send(QEvent::KeyRelease);
        time += apartMs;
        send(QEvent::KeyPress);
    }
    time += 200;
    send(QEvent::KeyRelease);
    time += 500;
}

// A key held down as X11 delivers it, in real time: the press, then a repeat every 33 to
// 40 ms, its release and its press together with the same time, both marked, then the
// release. (Under Xvfb a held key repeats every 40 ms, each repeat's release and press in
// the same millisecond.) The keyboard's delay before the first repeat is left out. To
// the window, as the window system sends a key.
void holdKeyInRealTime(QWindow* window, Qt::Key key, int repeats) {
    static quint64 time = 900000;
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(window, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        const int apart = 33 + (i * 3) % 8;
        QTest::qWait(apart);
        time += apart;
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    QTest::qWait(40);
    time += 40;
    send(QEvent::KeyRelease, false);
    time += 500;
}

void holdKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
    QTest::simulateEvent(target, true, key, modifiers, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(target, false, key, modifiers, QString(), true, 40);
        QTest::simulateEvent(target, true, key, modifiers, QString(), true);
    }
    QTest::simulateEvent(target, false, key, modifiers, QString(), false);
}

// Another key let go, and `key` pressed 2 ms later and let go, each stamped with its time
// as the window system stamps it: a name typed and Enter hit at once, or the taps of an
// on-screen keyboard. Only a repeat of the same key comes so soon after its release.
void tapJustAfterAnother(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    static quint64 time = 500000;
    const auto send = [&](QEvent::Type type, Qt::Key which, Qt::KeyboardModifiers held) {
        QKeyEvent event(type, which, held);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    time += 60;
    send(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    time += 2;
    send(QEvent::KeyPress, key, modifiers);
    time += 60;
    send(QEvent::KeyRelease, key, modifiers);
    time += 500;
}

// The window with the button a row presses, shown and active: the setup window with
// Start, the first innings with Next Ball, or the result window with New Match.
QWidget* windowFor(Game& game, const QString& name) {
    if (name == "frmCMain") {
        return &game.setup();
    }
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    if (!pressKey(&game.setup(), Qt::Key_Return)) {
        return nullptr;
    }
    if (name == "frmCMatch") {
        return &game.firstInnings();
    }
    for (int i = 0; i < 5; ++i) {
        playOver(game, game.firstInnings(), 1, kPlainFate);
    }
    activate(&game.chase());
    playOver(game, game.chase(), 3, kPlainFate);
    playOver(game, game.chase(), 3, kPlainFate);  // 6 passes 5
    return &game.result();
}

}  // namespace

// One press of a key held for half a second (the keyboard repeats it a dozen times) presses
// the window's button once: an over cannot be taken back. Separate presses, however
// quick, each press it, also one that comes just after another key was let go.
// clang-format off
void HostileTiming::aHeldKeyPressesOnce_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("quickPresses");  // pressed again at once, one after another
    QTest::addColumn<bool>("justAfterAnother");  // each 2 ms after another key's release
    for (const char* window : {"frmCMain", "frmCMatch"}) {
        QTest::addRow("Return in %s", window) << window << int(Qt::Key_Return) << 0 << 3 << false;
        QTest::addRow("Enter in %s", window) << window << int(Qt::Key_Enter) << 0 << 3 << false;
        QTest::addRow("keypad Enter in %s", window)
            << window << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3 << false;
        QTest::addRow("Space in %s", window) << window << int(Qt::Key_Space) << 0 << 3 << false;
    }
    QTest::newRow("Alt+S in frmCMain") << "frmCMain" << int(Qt::Key_S) << int(Qt::AltModifier) << 0
                                       << false;
    QTest::newRow("Alt+N in frmCMatch") << "frmCMatch" << int(Qt::Key_N) << int(Qt::AltModifier)
                                        << 0 << false;
    // New Match hides its window: nothing is left to press again.
    QTest::newRow("Return in frmCResult") << "frmCResult" << int(Qt::Key_Return) << 0 << 0
                                          << false;
    QTest::newRow("Alt+N in frmCResult") << "frmCResult" << int(Qt::Key_N)
                                         << int(Qt::AltModifier) << 0 << false;
    // A typed name finished and Enter hit at once; an on-screen keyboard's taps.
    QTest::newRow("Return just after another key in frmCMain")
        << "frmCMain" << int(Qt::Key_Return) << 0 << 2 << true;
    QTest::newRow("Space just after another key in frmCMatch")
        << "frmCMatch" << int(Qt::Key_Space) << 0 << 2 << true;
    QTest::newRow("Alt+N just after another key in frmCMatch")
        << "frmCMatch" << int(Qt::Key_N) << int(Qt::AltModifier) << 2 << true;
}
// clang-format on

void HostileTiming::aHeldKeyPressesOnceOnABusyMachine_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("screenReader");  // 0: none; 1, 2: the bridge holds keys back
    QTest::addColumn<int>("apartMs");       // from each repeat's release to its press
    const char* listening[] = {"", ", a screen reader listening (keys held at the window)",
                               ", a screen reader listening (keys held at the control)"};
    for (const int screenReader : {0, 1, 2}) {
        const char* how = listening[screenReader];
        QTest::addRow("Return%s", how) << int(Qt::Key_Return) << screenReader << 0;
        QTest::addRow("Return a millisecond apart%s", how)
            << int(Qt::Key_Return) << screenReader << 1;
        QTest::addRow("keypad Enter%s", how) << int(Qt::Key_Enter) << screenReader << 0;
        // Its over is played as it is let go.
        QTest::addRow("Space%s", how) << int(Qt::Key_Space) << screenReader << 0;
    }
}

// The repeats of a held key, unmarked as a busy machine delivers them, still play one
// over; separate presses each play one.
void HostileTiming::aHeldKeyPressesOnceOnABusyMachine() {
    QFETCH(int, key);
    QFETCH(int, screenReader);
    QFETCH(int, apartMs);
    Game game;
    game.setup();
    qApp->installEventFilter(&bridge);  // the bridge connects after the first window
    QWidget* shown = windowFor(game, QStringLiteral("frmCMatch"));
    QVERIFY(shown && activate(shown));
    auto* innings = static_cast<screens::frmCMatch*>(shown);
    innings->cmdPrint->setFocus();
    for (int i = 0; i < 20; ++i) {
        scriptOver(game.draws, 1, 2, kPlainFate);
    }
    struct Holding {
        explicit Holding(int how) {
            bridge.holding = how != 0;
            bridge.atControl = how == 2;
        }
        ~Holding() { bridge.holding = false; }
    } holding(screenReader);
    // To the window, as the window system sends a key: the window passes it on to the
    // focused button.
    const auto hold = [&](int repeats) {
        holdKeyUnmarked(innings->windowHandle(), Qt::Key(key), repeats, apartMs);
        QCoreApplication::processEvents();  // the copies, in order
    };
    hold(12);
    QCOMPARE(innings->lblM->text(), QStringLiteral("1"));
    hold(0);
    hold(0);
    QCOMPARE(innings->lblM->text(), QStringLiteral("3"));
}

// A screen reader echoes each repeat of a held key, and each echo cuts what it was
// saying: the over a held Enter played is told again once the key is let go, after the
// last echo. A tap is told once, and so is Space, whose over is played as it is let go.
// Held in real time through a screen reader that takes nearly a repeat's time over each
// press, each repeat's release reaches the game well before its press: the over is
// still told only once more, when the key is let go.
void HostileTiming::aHeldEntersOverIsToldAgainWhenLetGo_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<bool>("unmarked");      // as a busy machine delivers the repeats
    QTest::addColumn<int>("pressAnswerMs");  // held in real time, a screen reader answering
    QTest::addColumn<int>("told");
    QTest::newRow("Return held") << int(Qt::Key_Return) << 12 << false << 0 << 2;
    QTest::newRow("Return held, busy machine") << int(Qt::Key_Return) << 12 << true << 0 << 2;
    QTest::newRow("Enter held") << int(Qt::Key_Enter) << 12 << false << 0 << 2;
    QTest::newRow("Return tapped") << int(Qt::Key_Return) << 0 << false << 0 << 1;
    QTest::newRow("Space held") << int(Qt::Key_Space) << 12 << false << 0 << 1;
    QTest::newRow("Return held in real time, each press answered in 38 ms")
        << int(Qt::Key_Return) << 12 << false << 38 << 2;
}

void HostileTiming::aHeldEntersOverIsToldAgainWhenLetGo() {
    QFETCH(int, key);
    QFETCH(int, repeats);
    QFETCH(bool, unmarked);
    QFETCH(int, pressAnswerMs);
    QFETCH(int, told);
    Game game;
    game.setup();
    qApp->installEventFilter(&bridge);  // the bridge connects after the first window
    QWidget* shown = windowFor(game, QStringLiteral("frmCMatch"));
    QVERIFY(shown && activate(shown));
    auto* innings = static_cast<screens::frmCMatch*>(shown);
    innings->cmdPrint->setFocus();
    scriptOver(game.draws, 1, 2, kPlainFate);
    game.announcements.clear();
    if (pressAnswerMs > 0) {
        struct Answering {
            explicit Answering(int ms) {
                bridge.holding = true;
                bridge.pressAnswerMs = ms;
            }
            ~Answering() {
                bridge.holding = false;
                bridge.pressAnswerMs = 0;
            }
        } answering(pressAnswerMs);
        holdKeyInRealTime(innings->windowHandle(), Qt::Key(key), repeats);
        QTest::qWait(pressAnswerMs);  // the last copies
    } else if (unmarked) {
        holdKeyUnmarked(innings->cmdPrint, Qt::Key(key), repeats);
    } else {
        holdKey(innings->cmdPrint, Qt::Key(key), Qt::NoModifier, repeats);
    }
    QTest::qWait(400);
    QCOMPARE(innings->lblM->text(), QStringLiteral("1"));
    QCOMPARE(
        game.announcements,
        QStringList(told, QStringLiteral("frmCMatch: 2 runs. 2 for 0 after 1 over, 2 an over.")));
}

void HostileTiming::aHeldKeyPressesOnce() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, quickPresses);
    QFETCH(bool, justAfterAnother);
    Game game;
    QWidget* shown = windowFor(game, window);
    QVERIFY(shown && activate(shown));
    auto* button = shown->findChild<QPushButton*>();
    if (key == Qt::Key_Space) {
        button->setFocus();
    }
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    auto* first = qobject_cast<screens::frmCMatch*>(shown);
    for (int i = 0; first && i < 20; ++i) {  // more than a faulty hold would play
        scriptOver(game.draws, 1, 2, kPlainFate);
    }
    QSignalSpy presses(button, &QPushButton::clicked);
    holdKey(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers), 12);
    QTest::qWait(200);  // an access key's click comes a moment later
    QCOMPARE(presses.count(), 1);
    for (int i = 0; i < quickPresses; ++i) {
        if (justAfterAnother) {
            tapJustAfterAnother(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTest::qWait(modifiers & Qt::AltModifier ? 150 : 0);  // the access key's click
        } else {
            holdKey(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers), 0);
        }
    }
    QCOMPARE(presses.count(), 1 + quickPresses);
    if (first) {
        QCOMPARE(first->lblM->text(), QString::number(1 + quickPresses));
    }
}

// While the chase's "Overs Completed" box is open, keys and clicks on every game
// window change nothing; the press goes on only once the box is dismissed.
void HostileTiming::inputWhileAMessageBoxIsOpenChangesNothing() {
    Game game;
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(playOver(game, game.firstInnings(), 3, kPlainFate));
    }
    screens::frmCMatch2& chase = game.chase();
    QVERIFY(activate(&chase));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(playOver(game, chase, 1, kPlainFate));
    }
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));  // the first innings shown beside
    QVERIFY(activate(&chase));

    QStringList whileOpen;
    scriptOver(game.draws, 1, 1, kPlainFate);
    withRealMessageBox(
        [&] { QTest::mouseClick(chase.cmdPrint, Qt::LeftButton); },  // last over
        [&](QMessageBox* box) {
            for (QWidget* window :
                 {static_cast<QWidget*>(&chase), static_cast<QWidget*>(&game.firstInnings()),
                  static_cast<QWidget*>(&game.setup())}) {
                QTest::keyClick(window->windowHandle(), Qt::Key_Return);
                QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::AltModifier);
                QTest::keyClick(window->windowHandle(), Qt::Key_Space);
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                  window->findChild<QPushButton*>()->geometry().center());
            }
            QTest::qWait(150);  // long enough for an access key's delayed click
            whileOpen << chase.lblM->text() << game.firstInnings().lblM->text()
                      << QString::number(game.screens.result.exists());
            box->button(QMessageBox::Ok)->click();
        });

    QCOMPARE(whileOpen, QStringList({"5", "5", "0"}));
    QVERIFY(game.draws.queue.empty());
    QCOMPARE(game.result().lblResult->text(),
             QStringLiteral("India defeated Australia by 10 runs. "));
    QCOMPARE(game.firstInnings().lblM->text(), QStringLiteral("5"));
}

// The first innings is closed, and before the event loop has deleted it the chase is
// built, whose creation reads the first innings' total: that read builds a new first
// innings rather than touching the closed one.
void HostileTiming::aScreenClosedWhileAnotherReadsItIsBuiltAfresh() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    QVERIFY(playOver(game, game.firstInnings(), 3, kPlainFate));
    screens::frmCMatch* closed = &game.firstInnings();
    closed->close();
    screens::frmCMatch2& chase = game.chase();
    QCOMPARE(chase.lblT2S->text(), QStringLiteral("0"));
    QVERIFY(&game.firstInnings() != closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(game.firstInnings().lblS->text(), QStringLiteral("0"));
    game.chase().close();
    game.firstInnings().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!game.screens.firstInnings.exists());
    QVERIFY(!game.screens.chase.exists());
}

QTEST_MAIN(HostileTiming)
#include "tst_hostile_timing.moc"
