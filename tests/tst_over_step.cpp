// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One over through the rules alone, with the draws laid down by the test.
#include <QtTest>
#include <cmath>

#include "over.h"
#include "scripted_draws.h"

Q_DECLARE_METATYPE(rules::Scoreboard)

namespace {
const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);
}

class OverStep : public QObject {
    Q_OBJECT
private slots:
    void oneOver_data();
    void oneOver();
    void drawRanges_data();
    void drawRanges();
    void reseedsBeforeEachDraw();
    void wideOnFirstOverThenNextOverDividesByOne();
};

// clang-format off
void OverStep::oneOver_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("runsU");
    QTest::addColumn<float>("fateU");
    QTest::addColumn<rules::Scoreboard>("before");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("fate");
    QTest::addColumn<QString>("event");
    QTest::addColumn<rules::Scoreboard>("after");

    const rules::Scoreboard fresh{};
    // total, overs, runs per over, wickets
    QTest::newRow("level 1, u = 0 twice: 1 run, no event")
        << 1 << 0.0f << 0.0f << fresh << 1 << 1 << "" << rules::Scoreboard{1, 1, 1, 0};
    QTest::newRow("level 3, largest u: 11 runs and a no ball")
        << 3 << kLargestBelowOne << kLargestBelowOne << fresh << 11 << 5 << "No Ball!"
        << rules::Scoreboard{13, 0, 11, 0};
    QTest::newRow("level 2, out on the first over")
        << 2 << uFor(5, 3, 4) << uFor(2, 1, 11) << fresh << 5 << 2 << "Out!"
        << rules::Scoreboard{5, 1, 5, 1};
    QTest::newRow("level 1, wide on the first over")
        << 1 << uFor(2, 1, 3) << uFor(3, 1, 20) << fresh << 2 << 3 << "Wide Ball!"
        << rules::Scoreboard{4, 0, 2, 0};
    QTest::newRow("out keeps the over's runs and the over")
        << 3 << uFor(8, 6, 6) << uFor(2, 1, 5) << rules::Scoreboard{10, 4, 2.5, 3} << 8 << 2
        << "Out!" << rules::Scoreboard{18, 5, 3.6, 4};
    QTest::newRow("no ball: runs per over counts the over, not the extras")
        << 2 << uFor(4, 3, 4) << uFor(5, 1, 11) << rules::Scoreboard{10, 4, 2.5, 0} << 4 << 5
        << "No Ball!" << rules::Scoreboard{16, 4, 2.8, 0};
    QTest::newRow("fraction of runs per over")
        << 1 << 0.0f << 0.0f << rules::Scoreboard{6, 2, 3, 0} << 1 << 1 << ""
        << rules::Scoreboard{7, 3, 7.0 / 3, 0};
    QTest::newRow("fate 20 at level 1 is no event")
        << 1 << kLargestBelowOne << kLargestBelowOne << fresh << 3 << 20 << ""
        << rules::Scoreboard{3, 1, 3, 0};
    QTest::newRow("fate 11 at level 2 is no event")
        << 2 << 0.0f << kLargestBelowOne << fresh << 3 << 11 << ""
        << rules::Scoreboard{3, 1, 3, 0};
    QTest::newRow("fate 4 at level 3 is no event")
        << 3 << 0.0f << uFor(4, 1, 5) << fresh << 6 << 4 << "" << rules::Scoreboard{6, 1, 6, 0};
    QTest::newRow("first innings wickets go past ten")
        << 1 << 0.0f << uFor(2, 1, 20) << rules::Scoreboard{30, 12, 2.5, 10} << 1 << 2 << "Out!"
        << rules::Scoreboard{31, 13, 31.0 / 13, 11};
}
// clang-format on

void OverStep::oneOver() {
    QFETCH(int, level);
    QFETCH(float, runsU);
    QFETCH(float, fateU);
    QFETCH(rules::Scoreboard, before);
    QFETCH(int, runs);
    QFETCH(int, fate);
    QFETCH(QString, event);
    QFETCH(rules::Scoreboard, after);

    ScriptedDraws draws;
    draws.script({runsU, fateU});
    const rules::OverResult result = rules::playOver(before, level, draws);

    QCOMPARE(result.over.runs, runs);
    QCOMPARE(result.over.fate, fate);
    const char* text = rules::eventText(result.over.event);
    QCOMPARE(QString::fromLatin1(text ? text : ""), event);
    QCOMPARE(result.board.total, after.total);
    QCOMPARE(result.board.overs, after.overs);
    QCOMPARE(result.board.runsPerOver, after.runsPerOver);
    QCOMPARE(result.board.wickets, after.wickets);
}

// The lowest u gives the first value of each range, the largest u below 1 the last,
// and the value past the end is never reached.
// clang-format off
void OverStep::drawRanges_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lowestRuns");
    QTest::addColumn<int>("highestRuns");
    QTest::addColumn<int>("highestFate");
    QTest::newRow("level 1") << 1 << 1 << 3 << 20;
    QTest::newRow("level 2") << 2 << 3 << 6 << 11;
    QTest::newRow("level 3") << 3 << 6 << 11 << 5;
}
// clang-format on

void OverStep::drawRanges() {
    QFETCH(int, level);
    QFETCH(int, lowestRuns);
    QFETCH(int, highestRuns);
    QFETCH(int, highestFate);
    ScriptedDraws draws;
    draws.script({0.0f, 0.0f, kLargestBelowOne, kLargestBelowOne});
    const rules::OverResult lowest = rules::playOver({}, level, draws);
    const rules::OverResult highest = rules::playOver({}, level, draws);
    QCOMPARE(lowest.over.runs, lowestRuns);
    QCOMPARE(lowest.over.fate, 1);
    QCOMPARE(highest.over.runs, highestRuns);
    QCOMPARE(highest.over.fate, highestFate);
}

void OverStep::reseedsBeforeEachDraw() {
    ScriptedDraws draws;
    draws.script({0.0f, 0.0f});
    rules::playOver({}, 2, draws);
    QCOMPARE(QString::fromStdString(draws.log), QStringLiteral("RDRD"));
}

void OverStep::wideOnFirstOverThenNextOverDividesByOne() {
    ScriptedDraws draws;
    scriptOver(draws, 1, 2, rules::kWideFate);
    scriptOver(draws, 1, 3, kPlainFate);
    const rules::OverResult wide = rules::playOver({}, 1, draws);
    QCOMPARE(wide.board.overs, 0.0);
    const rules::OverResult next = rules::playOver(wide.board, 1, draws);
    QCOMPARE(next.board.total, 7.0);
    QCOMPARE(next.board.overs, 1.0);
    QCOMPARE(next.board.runsPerOver, 7.0);
}

QTEST_APPLESS_MAIN(OverStep)
#include "tst_over_step.moc"
