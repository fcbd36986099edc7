// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two innings screens through their real widgets, and a first innings played at
// the keyboard up to the hand-over to the chase.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>

#include "figures.h"
#include "game_harness.h"

namespace {

// Starts the match and gives the first-innings screen, active.
screens::frmCMatch& startMatch(Game& game) {
    pressKey(&game.setup(), Qt::Key_Return);
    screens::frmCMatch& innings = game.firstInnings();
    activate(&innings);
    return innings;
}

void setOvers(Game& game, const char* overs) {
    game.setup().cboO->setCurrentText(QString::fromLatin1(overs));
}

// Hands over to the chase: a first innings of plain overs at level 1, each worth `runs`.
void playFirstInnings(Game& game, int overs, int runs) {
    screens::frmCMatch& innings = startMatch(game);
    for (int i = 0; i < overs; ++i) {
        playOver(game, innings, runs, kPlainFate);
    }
}

// The figures a player reads on an innings screen, left to right.
// The chase built ahead while the first innings is played: hidden, with no sides yet.
QWidget* chaseBuiltAhead() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmCMatch2") && !window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QStringList figures(const screens::InningsScreen& innings) {
    return {innings.txtMain->text(), innings.lblS->text(), innings.lblM->text(),
            innings.lblA->text(), innings.lblW1->text()};
}

}  // namespace

class InningsScreens : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void newScreenShowsAFreshBoard();
    void nextBallKeys_data();
    void nextBallKeys();
    void aggressionBar_data();
    void aggressionBar();
    void aggressionAppliesFromThePressAfterItMoves();
    void fateNumberIsNeverShown();
    void figuresReadBack_data();
    void figuresReadBack();
    void firstInningsToTheHandOver_data();
    void firstInningsToTheHandOver();
    void firstInningsHasNoWicketLimit();
    void loweredOversChoiceEndsTheInnings();
    void namesAreShownAsTyped_data();
    void namesAreShownAsTyped();
};

// clang-format off
void InningsScreens::controls_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");  // empty: the window's own font
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    struct Row {
        const char* name;
        const char* text;
        const char* family;
        double points;
        bool underline;
    };
    const Row common[] = {
        {"Label1", "Runs This Over", "", 0, false},
        {"txtMain", "", "MS Sans Serif", 13.5, false},
        {"Label2", "Total Score", "Arial", 11.25, true},
        {"Label3", "Total Overs", "Arial", 11.25, true},
        {"Label4", "R.P.O.", "Arial", 11.25, true},
        {"Label5", "Wickets", "Arial", 11.25, true},
        {"lblS", "0", "MS Sans Serif", 13.5, false},
        {"lblM", "0", "MS Sans Serif", 13.5, false},
        {"lblA", "0", "MS Sans Serif", 13.5, false},
        {"lblW1", "0", "MS Sans Serif", 13.5, false},
        {"lblW2", "", "", 0, false},
        {"cmdPrint", "&Next Ball", "", 0, false},
    };
    for (const char* screen : {"frmCMatch", "frmCMatch2"}) {
        for (const Row& row : common) {
            QTest::addRow("%s %s", screen, row.name) << screen << row.name << row.text
                                                     << row.family << row.points << row.underline;
        }
    }
    // Its design's 8.25 points, drawn no smaller than the desktop's font (the platform's 9).
    QTest::newRow("frmCMatch2 lblT1S")
        << "frmCMatch2" << "lblT1S" << "India" << "MS Sans Serif" << 9.0 << true;
    QTest::newRow("frmCMatch2 lblT2S") << "frmCMatch2" << "lblT2S" << "0" << "" << 0.0 << false;
}
// clang-format on

void InningsScreens::controls() {
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, underline);
    Game game;
    QWidget* window = screen == "frmCMatch" ? static_cast<QWidget*>(&game.firstInnings())
                                            : static_cast<QWidget*>(&game.chase());
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
    if (family.isEmpty()) {
        QCOMPARE(control->font(), window->font());
    } else {
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().underline(), underline);
        QCOMPARE(control->font().weight(), QFont::Normal);
    }
}

void InningsScreens::newScreenShowsAFreshBoard() {
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    QCOMPARE(shownCaption(&innings), QStringLiteral("Quillaby - India's Innings"));
    QCOMPARE(figures(innings), QStringList({"", "0", "0", "0", "0"}));
    QCOMPARE(innings.hsc1->value(), 1);
    QCOMPARE(QApplication::focusWidget(), innings.cmdPrint);
    QVERIFY(pressKey(&innings, Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), innings.hsc1);

    const QRect start = innings.cmdPrint->geometry();
    innings.resize(800, 600);
    QCOMPARE(innings.cmdPrint->geometry(), start);
}

// Every way of pressing "Next Ball" plays exactly one over.
// clang-format off
void InningsScreens::nextBallKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier);
    QTest::newRow("click") << 0 << 0;
}
// clang-format on

void InningsScreens::nextBallKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    QSignalSpy presses(innings.cmdPrint, &QPushButton::clicked);
    scriptOver(game.draws, 1, 3, kPlainFate);
    if (key == 0) {
        QTest::mouseClick(innings.cmdPrint, Qt::LeftButton);
    } else {
        QVERIFY(pressKey(&innings, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    }
    QTRY_COMPARE(presses.count(), 1);
    QTest::qWait(modifiers == Qt::AltModifier ? 200 : 0);  // an access key's click comes later
    QCOMPARE(presses.count(), 1);
    QCOMPARE(figures(innings), QStringList({"3", "3", "1", "3", "0"}));
}

// clang-format off
void InningsScreens::aggressionBar_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("to");
    QTest::newRow("Right raises") << 1 << "Right" << 2;
    QTest::newRow("Up raises") << 2 << "Up" << 3;
    QTest::newRow("Left lowers") << 2 << "Left" << 1;
    QTest::newRow("Down lowers") << 3 << "Down" << 2;
    QTest::newRow("no higher than 3") << 3 << "Right" << 3;
    QTest::newRow("no lower than 1") << 1 << "Left" << 1;
    QTest::newRow("right arrow button") << 1 << "add arrow" << 2;
    QTest::newRow("left arrow button") << 2 << "sub arrow" << 1;
    QTest::newRow("trough right of the handle") << 1 << "add trough" << 2;
    QTest::newRow("trough left of the handle") << 3 << "sub trough" << 2;
    QTest::newRow("Space plays no over") << 2 << "Space" << 2;
}
// clang-format on

void InningsScreens::aggressionBar() {
    QFETCH(int, from);
    QFETCH(QString, input);
    QFETCH(int, to);
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    QScrollBar* bar = innings.hsc1;
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 3);
    bar->setValue(from);
    bar->setFocus();
    const QMap<QString, Qt::Key> keys = {{"Right", Qt::Key_Right},
                                         {"Up", Qt::Key_Up},
                                         {"Left", Qt::Key_Left},
                                         {"Down", Qt::Key_Down},
                                         {"Space", Qt::Key_Space}};
    if (keys.contains(input)) {
        QVERIFY(pressKey(&innings, keys[input]));
    } else {
        const QStyleOptionSlider option = barOption(bar);
        const QMap<QString, QStyle::SubControl> parts = {
            {"add arrow", QStyle::SC_ScrollBarAddLine},
            {"sub arrow", QStyle::SC_ScrollBarSubLine},
            {"add trough", QStyle::SC_ScrollBarAddPage},
            {"sub trough", QStyle::SC_ScrollBarSubPage}};
        const QRect part =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, parts[input], bar);
        QVERIFY(part.isValid());
        QTest::mouseClick(bar, Qt::LeftButton, {}, part.center());
    }
    QCOMPARE(bar->value(), to);
    QCOMPARE(figures(innings), QStringList({"", "0", "0", "0", "0"}));  // and no over played
}

void InningsScreens::aggressionAppliesFromThePressAfterItMoves() {
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    innings.hsc1->setFocus();
    QVERIFY(pressKey(&innings, Qt::Key_Right));
    QVERIFY(pressKey(&innings, Qt::Key_Right));
    // Both draws at their largest: level 3 gives 11 runs and fate 5, a no ball.
    game.draws.script({0.999f, 0.999f});
    QTest::mouseClick(innings.cmdPrint, Qt::LeftButton);
    QCOMPARE(figures(innings), QStringList({"No Ball!", "13", "0", "11", "0"}));
    QCOMPARE(innings.hsc1->value(), 3);  // stays for the next press
    QVERIFY(playOver(game, innings, 6, kPlainFate));
    QCOMPARE(figures(innings), QStringList({"6", "19", "1", "19", "0"}));
}

void InningsScreens::fateNumberIsNeverShown() {
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    QVERIFY(playOver(game, innings, 2, 17));
    QCOMPARE(innings.lblW2->text(), QStringLiteral("17"));
    QVERIFY(!innings.lblW2->isVisible());
}

// A figure reads back as the number it shows, however long its text.
void InningsScreens::figuresReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("negative") << "-4" << -4.0;
    QTest::newRow("fraction") << "143.5" << 143.5;
    QTest::newRow("63 characters") << QString(61, u'0') + "12" << 12.0;
    QTest::newRow("64 characters") << QString(62, u'0') + "12" << 12.0;
    QTest::newRow("100 characters") << QString(98, u'0') + "12" << 12.0;
}

void InningsScreens::figuresReadBack() {
    QFETCH(QString, text);
    QFETCH(double, value);
    Game game;
    QLabel* total = game.firstInnings().lblS;
    total->setText(text);
    QCOMPARE(screens::readFigure(total), value);
}

// Played at once, the hand-over builds the chase; played at a player's pace, the chase
// was built while the first innings went on, and the hand-over fills it in.
void InningsScreens::firstInningsToTheHandOver_data() {
    QTest::addColumn<bool>("unhurried");
    QTest::newRow("at once") << false;
    QTest::newRow("at a player's pace") << true;
}

void InningsScreens::firstInningsToTheHandOver() {
    QFETCH(bool, unhurried);
    Game game;
    setOvers(game, "5");
    screens::frmCMatch& innings = startMatch(game);
    const int runs[] = {1, 3, 2, 1};
    QWidget* builtAhead = nullptr;
    for (int r : runs) {
        QVERIFY(playOver(game, innings, r, kPlainFate));
        if (unhurried && !builtAhead) {
            QTRY_VERIFY((builtAhead = chaseBuiltAhead()));
            QVERIFY(!game.screens.chase.exists());
        }
    }
    QCOMPARE(figures(innings), QStringList({"1", "7", "4", "1.75", "0"}));
    // A wide on the fifth over takes it back: the innings goes on.
    QVERIFY(playOver(game, innings, 2, rules::kWideFate));
    QCOMPARE(figures(innings), QStringList({"Wide Ball!", "11", "4", "1.8", "0"}));
    QVERIFY(innings.isVisible());
    QVERIFY(!game.screens.chase.exists());

    QVERIFY(playOver(game, innings, 3, rules::kOutFate));
    QCOMPARE(figures(innings), QStringList({"Out!", "14", "5", "2.8", "1"}));
    QVERIFY(!innings.isVisible());
    QVERIFY(game.screens.firstInnings.exists());
    screens::frmCMatch2& chase = game.chase();
    QVERIFY(chase.isVisible());
    if (unhurried) {
        QCOMPARE(&chase, builtAhead);
    }
    QVERIFY(game.setup().isVisible());
    QVERIFY(game.prompts.isEmpty());  // the switch of screens is the only sign
    QCOMPARE(shownCaption(&chase), QStringLiteral("Quillaby - Australia's Innings"));
    QCOMPARE(chase.lblT1S->text(), QStringLiteral("India"));
    QCOMPARE(chase.lblT2S->text(), QStringLiteral("14"));
    QCOMPARE(figures(chase), QStringList({"", "0", "0", "0", "0"}));
    QVERIFY(QTest::qWaitForWindowActive(&chase));
    QCOMPARE(QApplication::focusWidget(), chase.cmdPrint);
}

void InningsScreens::firstInningsHasNoWicketLimit() {
    Game game;
    setOvers(game, "20");
    screens::frmCMatch& innings = startMatch(game);
    for (int i = 0; i < 11; ++i) {
        QVERIFY(playOver(game, innings, 1, rules::kOutFate));
    }
    QCOMPARE(innings.lblW1->text(), QStringLiteral("11"));
    QVERIFY(innings.isVisible());
    QVERIFY(!game.screens.chase.exists());
}

void InningsScreens::loweredOversChoiceEndsTheInnings() {
    Game game;
    screens::frmCMatch& innings = startMatch(game);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(playOver(game, innings, 2, kPlainFate));
    }
    setOvers(game, "5");  // below the six overs already bowled
    QVERIFY(playOver(game, innings, 2, rules::kNoBallFate));
    QCOMPARE(innings.lblM->text(), QStringLiteral("6"));
    QVERIFY(!innings.isVisible());
    QCOMPARE(game.chase().lblT2S->text(), QStringLiteral("16"));
}

// Whatever a player types as a side, every window shows it exactly, never as markup,
// an access key, a placeholder or a format, from the setup boxes to the result.
// clang-format off
void InningsScreens::namesAreShownAsTyped_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("markup") << "<b>Nepal</b>" << "<img src=x>";
    QTest::newRow("ampersands") << "A&B" << "&&";
    QTest::newRow("empty") << "" << " ";
    QTest::newRow("caption placeholder") << "[*]" << "x[*][*]y";
    QTest::newRow("5,000 characters") << QString(5000, QChar('N')) << QString(500, QChar('e'));
    QTest::newRow("right to left") << QString::fromUtf8("\u0627\u0644\u0647\u0646\u062f")
                                   << QString::fromUtf8("\u05d9\u05e9\u05e8\u05d0\u05dc");
    QTest::newRow("emoji and combining marks")
        << QString::fromUtf8("\U0001F3CF\U0001F1EE\U0001F1F3") << QString::fromUtf8("e\u0301\u0308");
    QTest::newRow("format markers") << "%1 %n %s" << "%2%%";
    QTest::newRow("tab") << "\t" << "a\tb";
    QTest::newRow("same side twice") << "Australia" << "Australia";
}
// clang-format on

// A name as it stands inside the English game's sentences: one written right to left
// is kept apart from the words around it (a first-strong isolate), so that it cannot
// carry them along.
QString inSentence(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        if (QChar::direction(c) == QChar::DirR || QChar::direction(c) == QChar::DirAL) {
            return QChar(0x2068) + name + QChar(0x2069);
        }
    }
    return name;
}

void InningsScreens::namesAreShownAsTyped() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    Game game;
    game.setup().cbot1->setEditText(first);
    game.setup().Cbot2->setEditText(second);
    setOvers(game, "5");
    playFirstInnings(game, 5, 1);
    screens::frmCMatch2& chase = game.chase();
    QVERIFY(chase.isVisible());
    QCOMPARE(shownCaption(&game.firstInnings()), "Quillaby - " + inSentence(first) + "'s Innings");
    QCOMPARE(shownCaption(&chase), "Quillaby - " + inSentence(second) + "'s Innings");
    QCOMPARE(chase.lblT1S->text(), first);
    QCOMPARE(chase.lblT1S->textFormat(), Qt::PlainText);

    QVERIFY(activate(&chase));
    QVERIFY(playOver(game, chase, 3, kPlainFate));
    QVERIFY(playOver(game, chase, 3, kPlainFate));  // 6 passes 5
    QCOMPARE(game.result().lblResult->text(),
             inSentence(second) + " defeated " + inSentence(first) + " by 10 wickets. ");
    QCOMPARE(game.result().lblResult->textFormat(), Qt::PlainText);
    QCOMPARE(game.setup().cbot1->currentText(), first);
    QCOMPARE(game.setup().Cbot2->currentText(), second);
}

QTEST_MAIN(InningsScreens)
#include "tst_innings_screens.moc"
