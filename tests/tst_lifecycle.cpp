// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which windows exist and which are shown as a run goes from match to match, and what
// each keeps or loses on the way.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "game_harness.h"

namespace {

enum class State { Absent, Hidden, Shown };

template <class Screen>
State stateOf(const screens::ScreenSlot<Screen>& slot) {
    if (!slot.exists()) {
        return State::Absent;
    }
    return slot.ifExists()->isVisible() ? State::Shown : State::Hidden;
}

// The states of the setup, first-innings, chase and result screens, in that order.
QList<State> states(const Game& game) {
    const screens::Screens& s = game.screens;
    return {stateOf(s.setup), stateOf(s.firstInnings), stateOf(s.chase), stateOf(s.result)};
}

// A whole match at the keyboard: five overs each way, the chase all out in its fifth.
void playMatch(Game& game, const QString& first, const QString& second, int runs) {
    game.setup().cbot1->setEditText(first);
    game.setup().Cbot2->setEditText(second);
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(playOver(game, game.firstInnings(), runs, kPlainFate));
    }
    QVERIFY(activate(&game.chase()));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
    }
}

constexpr State A = State::Absent, H = State::Hidden, S = State::Shown;

}  // namespace

class Lifecycle : public QObject {
    Q_OBJECT
private slots:
    void aWholeMatch();
    void newMatchStartsAfresh_data();
    void newMatchStartsAfresh();
    void startDuringTheChaseBringsBackTheFirstInnings();
    void startAgainOnlyBringsTheInningsForward();
    void hiddenScreensKeepEverything();
    void aClosedScreenIsBuiltAfresh();
    void closingTheSetupEndsTheRun_data();
    void closingTheSetupEndsTheRun();
};

void Lifecycle::aWholeMatch() {
    Game game;
    QCOMPARE(states(game), QList<State>({S, A, A, A}));
    QCOMPARE(game.setup().cboO->currentText(), QStringLiteral("10"));
    playMatch(game, "India", "Australia", 3);
    QCOMPARE(states(game), QList<State>({S, H, H, S}));
    QCOMPARE(game.prompts, QStringList{"Overs Completed. Innings Over!"});
    QCOMPARE(game.result().lblResult->text(),
             QStringLiteral("India defeated Australia by 10 runs. "));
    QCOMPARE(shownCaption(&game.result()), QStringLiteral("Quillaby - Match Results"));
    QVERIFY(QTest::qWaitForWindowActive(&game.result()));
    QCOMPARE(QApplication::focusWidget(), game.result().cmdNew);
}

// After "New Match", or after closing the result window, the next match is played
// from nothing: fresh figures, its own sides in the captions and its own target.
// clang-format off
void Lifecycle::newMatchStartsAfresh_data() {
    QTest::addColumn<bool>("closeResult");
    QTest::newRow("New Match") << false;
    QTest::newRow("result window closed") << true;
}
// clang-format on

void Lifecycle::newMatchStartsAfresh() {
    QFETCH(bool, closeResult);
    Game game;
    playMatch(game, "India", "Australia", 3);
    if (closeResult) {
        game.result().close();
        QCOMPARE(states(game), QList<State>({S, A, A, A}));
    } else {
        QVERIFY(pressKey(&game.result(), Qt::Key_Return));
        QCOMPARE(states(game), QList<State>({S, A, A, H}));
        QCOMPARE(game.result().lblResult->text(),
                 QStringLiteral("India defeated Australia by 10 runs. "));
        QVERIFY(QTest::qWaitForWindowActive(&game.setup()));
    }

    game.setup().cbot1->setEditText("Kenya");
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    QCOMPARE(shownCaption(&first), QStringLiteral("Quillaby - Kenya's Innings"));
    QCOMPARE(first.lblS->text(), QStringLiteral("0"));
    QCOMPARE(first.lblM->text(), QStringLiteral("0"));
    QCOMPARE(first.txtMain->text(), QString());

    game.setup().Cbot2->setEditText("Scotland");
    for (int i = 0; i < 5; ++i) {
        QVERIFY(playOver(game, first, 1, kPlainFate));
    }
    screens::frmCMatch2& chase = game.chase();
    QCOMPARE(shownCaption(&chase), QStringLiteral("Quillaby - Scotland's Innings"));
    QCOMPARE(chase.lblT1S->text(), QStringLiteral("Kenya"));
    QCOMPARE(chase.lblT2S->text(), QStringLiteral("5"));
    QCOMPARE(chase.lblS->text(), QStringLiteral("0"));
    QVERIFY(activate(&chase));
    QVERIFY(playOver(game, chase, 3, kPlainFate));
    QVERIFY(playOver(game, chase, 3, kPlainFate));
    QCOMPARE(game.result().lblResult->text(),
             QStringLiteral("Scotland defeated Kenya by 10 wickets. "));
    QCOMPARE(states(game), QList<State>({S, H, H, S}));
}

void Lifecycle::startDuringTheChaseBringsBackTheFirstInnings() {
    Game game;
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(playOver(game, game.firstInnings(), 2, kPlainFate));
    }
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    QCOMPARE(states(game), QList<State>({S, S, S, A}));
    QCOMPARE(game.firstInnings().lblS->text(), QStringLiteral("10"));
    QCOMPARE(game.firstInnings().lblM->text(), QStringLiteral("5"));
}

void Lifecycle::startAgainOnlyBringsTheInningsForward() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch* first = &game.firstInnings();
    QVERIFY(playOver(game, *first, 3, kPlainFate));
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    QCOMPARE(&game.firstInnings(), first);
    QCOMPARE(first->lblS->text(), QStringLiteral("3"));
    QVERIFY(QTest::qWaitForWindowActive(first));
}

void Lifecycle::hiddenScreensKeepEverything() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    first.hsc1->setValue(2);
    QVERIFY(playOver(game, first, 4, rules::kOutFate));
    game.screens.firstInnings.hide();
    game.setup().cbot1->setEditText("Kenya");
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    QCOMPARE(shownCaption(&first), QStringLiteral("Quillaby - India's Innings"));
    QCOMPARE(first.txtMain->text(), QStringLiteral("Out!"));
    QCOMPARE(first.lblS->text(), QStringLiteral("4"));
    QCOMPARE(first.lblW1->text(), QStringLiteral("1"));
    QCOMPARE(first.hsc1->value(), 2);
}

void Lifecycle::aClosedScreenIsBuiltAfresh() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    QVERIFY(playOver(game, game.firstInnings(), 3, kPlainFate));
    game.firstInnings().close();
    QCOMPARE(states(game), QList<State>({S, A, A, A}));

    // Building the chase reads the first innings' total, which builds that screen
    // again, hidden, with its creation step.
    game.setup().cbot1->setEditText("Kenya");
    screens::frmCMatch2& chase = game.chase();
    QCOMPARE(states(game), QList<State>({S, H, H, A}));
    QCOMPARE(chase.lblT2S->text(), QStringLiteral("0"));
    QCOMPARE(shownCaption(&game.firstInnings()), QStringLiteral("Quillaby - Kenya's Innings"));
}

// The setup window can be closed at any moment: the run ends then and there, and no
// other window's close step runs (closing the result window would close the innings).
// clang-format off
void Lifecycle::closingTheSetupEndsTheRun_data() {
    QTest::addColumn<int>("chaseOvers");  // -1: before the match starts
    QTest::newRow("before the match") << -1;
    QTest::newRow("during the first innings") << 0;
    QTest::newRow("during the chase") << 2;
    QTest::newRow("with the result shown") << 5;
}
// clang-format on

void Lifecycle::closingTheSetupEndsTheRun() {
    QFETCH(int, chaseOvers);
    Game game;
    if (chaseOvers >= 0) {
        game.setup().cboO->setCurrentText(QStringLiteral("5"));
        QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
        QVERIFY(playOver(game, game.firstInnings(), 2, kPlainFate));
    }
    if (chaseOvers > 0) {
        for (int i = 1; i < 5; ++i) {
            QVERIFY(playOver(game, game.firstInnings(), 2, kPlainFate));
        }
        for (int i = 0; i < chaseOvers; ++i) {
            QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
        }
    }
    const QList<State> before = states(game);
    game.setup().close();
    QCOMPARE(game.programEnds, 1);
    QList<State> after = states(game);
    after[0] = S;  // the setup window itself is gone
    QCOMPARE(after, before);
}

QTEST_MAIN(Lifecycle)
#include "tst_lifecycle.moc"
