// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message box: its caption, its one OK button, that nothing else in the game
// takes input while it is open, that it belongs to the window it speaks for, and that
// one box serves every prompt of the run.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "game_harness.h"

class MessageBox : public QObject {
    Q_OBJECT
private slots:
    void realBoxIsModalWithOneOk();
    void boxBelongsToTheChaseInEveryMatch();
};

namespace {

// Plays a five-over match to the end of the chase's fifth over, which opens the box.
void playToTheLastOver(Game& game) {
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    for (int over = 0; over < 5; ++over) {
        QVERIFY(playOver(game, game.firstInnings(), 3, kPlainFate));
    }
    for (int over = 0; over < 4; ++over) {
        QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
    }
}

struct SeenBox {
    QPointer<QMessageBox> box;
    bool ownedByTheChase = false;
    bool chaseShown = false;
};

// The chase's last over, answered through the real box.
SeenBox lastOverWithTheRealBox(Game& game) {
    SeenBox seen;
    screens::frmCMatch2& chase = game.chase();
    withRealMessageBox([&] { playOver(game, chase, 1, kPlainFate); },
                       [&](QMessageBox* box) {
                           seen.box = box;
                           seen.ownedByTheChase =
                               box->parentWidget() == &chase &&
                               box->windowHandle()->transientParent() == chase.windowHandle();
                           seen.chaseShown = chase.isVisible();
                           box->button(QMessageBox::Ok)->click();
                       });
    return seen;
}

}  // namespace

void MessageBox::realBoxIsModalWithOneOk() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& innings = game.firstInnings();
    QVERIFY(activate(&innings));
    game.draws.script({0, 0, 0, 0});

    QMessageBox* seen = nullptr;
    QString caption, text;
    QList<QAbstractButton*> buttons;
    QMessageBox::Icon icon = QMessageBox::Warning;
    Qt::WindowModality modality = Qt::NonModal;
    QString oversWhileOpen;
    const auto whileOpen = [&](QMessageBox* box) {
        seen = box;
        caption = box->windowTitle();
        text = box->text();
        buttons = box->buttons();
        icon = box->icon();
        modality = box->windowModality();
        // A player's Enter and click on the innings window; QTest hands input for a
        // QWindow to the window system, which is where a modal box blocks it.
        QWindow* window = innings.windowHandle();
        QTest::keyClick(window, Qt::Key_Return);
        QTest::mouseClick(window, Qt::LeftButton, {}, innings.cmdPrint->geometry().center());
        QApplication::processEvents();
        oversWhileOpen = innings.lblM->text();
        box->button(QMessageBox::Ok)->click();
    };
    withRealMessageBox(
        [&] { runtime::messageBox(&innings, QStringLiteral("All Out. Innings Over!")); },
        whileOpen);

    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral("Tarnell"));
    QCOMPARE(text, QStringLiteral("All Out. Innings Over!"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(oversWhileOpen, QStringLiteral("0"));

    // The same Enter once the box is gone does play: the check above could fail.
    QVERIFY(activate(&innings));
    QTest::keyClick(innings.windowHandle(), Qt::Key_Return);
    QCOMPARE(innings.lblM->text(), QStringLiteral("1"));
}

// On Wayland a box without a parent is a free window of its own, placed anywhere; the
// box is the chase window's child while it is open. Every prompt reuses one box, also
// after New Match has destroyed the chase window it belonged to.
void MessageBox::boxBelongsToTheChaseInEveryMatch() {
    Game game;
    playToTheLastOver(game);
    const SeenBox first = lastOverWithTheRealBox(game);
    QVERIFY(first.box);
    QVERIFY(first.ownedByTheChase);
    QVERIFY(first.chaseShown);
    QCOMPARE(game.result().lblResult->text(),
             QStringLiteral("India defeated Australia by 10 runs. "));

    QVERIFY(pressKey(&game.result(), Qt::Key_Return));  // New Match
    QVERIFY(!game.screens.chase.exists());
    QVERIFY(first.box);  // outlived the window it belonged to
    playToTheLastOver(game);
    const SeenBox second = lastOverWithTheRealBox(game);
    QCOMPARE(second.box.data(), first.box.data());
    QVERIFY(second.ownedByTheChase);
    QVERIFY(second.chaseShown);
}

QTEST_MAIN(MessageBox)
#include "tst_message_box.moc"
