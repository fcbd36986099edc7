// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that arrives at awkward moments: a queue of presses that outlasts the innings,
// input while a message box is open, and a window closed while another screen reads
// it. Run under the sanitizer build as well, where a dangling screen would show.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "game_harness.h"

class HostileTiming : public QObject {
    Q_OBJECT
private slots:
    void queuedPressesStopAtTheHandOver();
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
