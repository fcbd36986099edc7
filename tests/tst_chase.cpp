// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chase through the real second-innings screen: how each over ends it, what the
// player is told, and the sentence the result screen is left with.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "game_harness.h"

namespace {

const QString kOvers = QStringLiteral("Overs Completed. Innings Over!");
const QString kAllOut = QStringLiteral("All Out. Innings Over!");
const QString kWon = QStringLiteral("You won. Match Over!");

// India bat first for five overs; the chase screen is then shown, active, with the
// figures of the row laid onto its labels.
screens::frmCMatch2& handOver(Game& game) {
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    pressKey(&game.setup(), Qt::Key_Return);
    screens::frmCMatch& first = game.firstInnings();
    for (int i = 0; i < 5; ++i) {
        playOver(game, first, 2, kPlainFate);
    }
    activate(&game.chase());
    return game.chase();
}

}  // namespace

class Chase : public QObject {
    Q_OBJECT
private slots:
    void oneOver_data();
    void oneOver();
};

// clang-format off
void Chase::oneOver_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("overs");
    QTest::addColumn<QString>("wickets");
    QTest::addColumn<QString>("oversChoice");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("fate");
    QTest::addColumn<QString>("renamedFirst");  // typed on the setup screen mid-chase
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("sentence");

    const int plain = kPlainFate;
    const int out = rules::kOutFate;
    // target, total, overs, wickets before the over; choice; level, runs, fate
    QTest::newRow("overs used up, 12 short")
        << "52" << "37" << "4" << "2" << "5" << 1 << 3 << plain << "" << QStringList{kOvers}
        << "India defeated Australia by 12 runs. ";
    QTest::newRow("tenth wicket before the overs run out")
        << "52" << "46" << "3" << "9" << "5" << 1 << 1 << out << "" << QStringList{kAllOut}
        << "India defeated Australia by 5 runs. ";
    QTest::newRow("target passed")
        << "52" << "50" << "3" << "6" << "5" << 2 << 5 << plain << "" << QStringList{kWon}
        << "Australia defeated India by 4 wickets. ";
    QTest::newRow("tenth wicket in the last over: both told")
        << "52" << "40" << "4" << "9" << "5" << 1 << 2 << out << ""
        << QStringList{kOvers, kAllOut} << "India defeated Australia by 10 runs. ";
    QTest::newRow("level on the overs is a tie")
        << "52" << "49" << "4" << "0" << "5" << 1 << 3 << plain << "" << QStringList{kOvers}
        << "India and Australia tied the match. ";
    QTest::newRow("level at ten wickets is a tie")
        << "52" << "51" << "2" << "9" << "5" << 1 << 1 << out << "" << QStringList{kAllOut}
        << "India and Australia tied the match. ";
    QTest::newRow("last over passes the target: a win only")
        << "52" << "50" << "4" << "1" << "5" << 1 << 3 << plain << "" << QStringList{kWon}
        << "Australia defeated India by 9 wickets. ";
    QTest::newRow("tenth-wicket over passes the target: a win only")
        << "52" << "50" << "2" << "9" << "5" << 1 << 3 << out << "" << QStringList{kWon}
        << "Australia defeated India by 1 wickets. ";
    QTest::newRow("a no ball's extras pass the target")
        << "52" << "50" << "3" << "0" << "5" << 1 << 1 << int(rules::kNoBallFate) << ""
        << QStringList{kWon} << "Australia defeated India by 10 wickets. ";
    QTest::newRow("a wide's extras pass the target")
        << "52" << "49" << "4" << "0" << "5" << 1 << 2 << int(rules::kWideFate) << ""
        << QStringList{kWon} << "Australia defeated India by 10 wickets. ";
    QTest::newRow("margin counted before the out: 7, not 6")
        << "52" << "50" << "2" << "3" << "5" << 2 << 4 << out << "" << QStringList{kWon}
        << "Australia defeated India by 7 wickets. ";
    QTest::newRow("nine wickets is not all out")
        << "52" << "20" << "2" << "8" << "5" << 1 << 1 << out << "" << QStringList{} << "";
    QTest::newRow("a wide on the last over plays it again")
        << "52" << "30" << "4" << "0" << "5" << 1 << 2 << int(rules::kWideFate) << ""
        << QStringList{} << "";
    QTest::newRow("equal to the target does not pass it")
        << "52" << "49" << "2" << "0" << "5" << 1 << 3 << plain << "" << QStringList{} << "";
    QTest::newRow("100 passes 99")
        << "99" << "97" << "1" << "0" << "5" << 1 << 3 << plain << "" << QStringList{kWon}
        << "Australia defeated India by 10 wickets. ";
    QTest::newRow("overs choice lowered below the overs bowled")
        << "52" << "10" << "7" << "0" << "5" << 1 << 2 << plain << "" << QStringList{kOvers}
        << "India defeated Australia by 40 runs. ";
    QTest::newRow("overs choice raised mid-chase")
        << "52" << "10" << "4" << "0" << "10" << 1 << 2 << plain << "" << QStringList{} << "";
    QTest::newRow("side renamed on the setup screen")
        << "52" << "37" << "4" << "2" << "5" << 1 << 3 << plain << "Nepal"
        << QStringList{kOvers} << "Nepal defeated Australia by 12 runs. ";
}
// clang-format on

void Chase::oneOver() {
    QFETCH(QString, target);
    QFETCH(QString, total);
    QFETCH(QString, overs);
    QFETCH(QString, wickets);
    QFETCH(QString, oversChoice);
    QFETCH(int, level);
    QFETCH(int, runs);
    QFETCH(int, fate);
    QFETCH(QString, renamedFirst);
    QFETCH(QStringList, prompts);
    QFETCH(QString, sentence);

    Game game;
    screens::frmCMatch2& chase = handOver(game);
    chase.lblT2S->setText(target);
    chase.lblS->setText(total);
    chase.lblM->setText(overs);
    chase.lblW1->setText(wickets);
    chase.hsc1->setValue(level);
    game.setup().cboO->setCurrentText(oversChoice);
    if (!renamedFirst.isEmpty()) {
        game.setup().cbot1->setEditText(renamedFirst);
    }

    // What the player sees behind each message box while it is open.
    QList<bool> chaseShown;
    QStringList resultShows;
    game.whileBoxOpen = [&](const QString&) {
        chaseShown << chase.isVisible();
        screens::frmCResult* result = game.screens.result.ifExists();
        resultShows << (result && result->isVisible() ? result->lblResult->text() : QString());
    };

    QVERIFY(playOver(game, chase, runs, fate));

    QCOMPARE(game.prompts, prompts);
    const bool ended = !prompts.isEmpty();
    QCOMPARE(chase.isVisible(), !ended);
    QCOMPARE(game.screens.result.exists(), ended);
    if (ended) {
        screens::frmCResult& result = game.result();
        QVERIFY(result.isVisible());
        QCOMPARE(result.lblResult->text(), sentence);
        // The first box comes before anything moves; a second one has the result behind it.
        QCOMPARE(chaseShown.first(), true);
        QCOMPARE(resultShows.first(), QString());
        if (prompts.size() == 2) {
            QCOMPARE(chaseShown.last(), false);
            QCOMPARE(resultShows.last(), sentence);
        }
    }
    QCOMPARE(chase.lblT1S->text(), QStringLiteral("India"));  // the copy made at hand-over
    QCOMPARE(chase.lblT2S->text(), target);
}

QTEST_MAIN(Chase)
#include "tst_chase.moc"
