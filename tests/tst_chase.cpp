// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chase through the real second-innings screen: how each over ends it, what the
// player is told, and the sentence the result screen is left with; and the side batting
// first's name, which reads in the game's direction whatever script it opens with.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "game_harness.h"
#include "window_fixture.h"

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

// A label's picture with another text in it for a moment.
QImage drawnWith(QLabel* label, const QString& text) {
    const QString before = label->text();
    label->setText(text);
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    label->setText(before);
    return drawn;
}

// Whether two pixels differ as text's ink does from its ground, the faint fringe of
// anti-aliasing left out.
bool inkApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 64;
}

// How much of the ink of `opening`, drawn alone in the label, the label's whole text
// does not draw alike in the same place (and the other way round), at the best of a
// pixel either way across and a line up or down (a taller face elsewhere in the line
// sets it lower): none where the text opens with `opening` at the label's start, as it
// reads in the window's direction.
double openingMisplaced(QLabel* label, const QString& opening) {
    const QImage blank = drawnWith(label, QString());
    const QImage alone = drawnWith(label, opening);
    const QImage whole = drawnWith(label, label->text());
    QRect box;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (inkApart(alone.pixel(x, y), blank.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (box.isEmpty()) {
        return 1;
    }
    // The ink of `drawn` in `in` that `other`, moved by `shift`, does not match.
    const auto unmatched = [&](const QImage& drawn, const QImage& other, QPoint shift,
                               const QRect& in, int* ink) {
        int count = 0;
        for (int y = std::max(0, in.top()); y <= std::min(drawn.height() - 1, in.bottom()); ++y) {
            for (int x = std::max(0, in.left()); x <= std::min(drawn.width() - 1, in.right());
                 ++x) {
                if (!inkApart(drawn.pixel(x, y), blank.pixel(x, y))) {
                    continue;
                }
                ++*ink;
                const QPoint there = QPoint(x, y) + shift;
                count += !other.rect().contains(there) ||
                         inkApart(other.pixel(there), drawn.pixel(x, y));
            }
        }
        return count;
    };
    const int line = QFontMetrics(label->font()).lineSpacing();
    double best = 1;
    for (int dy = -line; dy <= line; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint shift(dx, dy);
            int ink = 0;
            const int missed = unmatched(alone, whole, shift, box, &ink) +
                               unmatched(whole, alone, -shift, box.translated(shift), &ink);
            best = std::min(best, double(missed) / std::max(1, ink));
        }
    }
    return best;
}

}  // namespace

class Chase : public QObject {
    Q_OBJECT
private slots:
    void oneOver_data();
    void oneOver();
    void firstSideReadsInTheGamesDirection_data();
    void firstSideReadsInTheGamesDirection();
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

// The side batting first, top right of the chase, reads in the window's direction, not
// by its first strong letter as a plain label's text would: an Urdu word first in the
// English game stands at the label's left, where the name starts; in the Urdu game a
// Latin name's stop goes to its far end, on the left, and its words stand at the right.
void Chase::firstSideReadsInTheGamesDirection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opening");  // what stands at the label's start
    QTest::newRow("an Urdu word first in the English game")
        << "en" << QStringLiteral("لاہور Lions") << QStringLiteral("لاہور");
    QTest::newRow("a Latin name ending in a stop in the Urdu game")
        << "ur" << QStringLiteral("Rovers 2!") << QStringLiteral("Rovers 2");
    QTest::newRow("a Latin name in the English game")
        << "en" << QStringLiteral("Rovers 2!") << QStringLiteral("Rovers");
}

void Chase::firstSideReadsInTheGamesDirection() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, opening);
    TestGame test;
    QVERIFY(test.desktop.setLanguage(language));
    Game& game = test.game();
    game.setup().cbot1->setEditText(name);
    screens::frmCMatch2& chase = handOver(game);
    QVERIFY(chase.isVisible());
    QCOMPARE(chase.layoutDirection(),
             language == QLatin1String("ur") ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(chase.lblT1S->text(), name);
    const double misplaced = openingMisplaced(chase.lblT1S, opening);
    QVERIFY2(misplaced < 0.25,
             qPrintable(QStringLiteral("\"%1\" does not stand at the start of \"%2\": %3% of its "
                                       "ink differs")
                            .arg(opening, name)
                            .arg(qRound(misplaced * 100))));
}

QTEST_MAIN(Chase)
#include "tst_chase.moc"
