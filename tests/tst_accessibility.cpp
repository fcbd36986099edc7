// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told: each figure as the board shows it, described by its
// heading; the aggression bar as a value from 1 to 3; the result sentence and the
// message box as text; and the announcements of every over, the chase and the result.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "game_harness.h"

namespace {

QString accessibleText(QObject* object, QAccessible::Text part) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(part) : QStringLiteral("<no interface>");
}

// Whether any element under `face` reads `text` as its name or description.
bool readsAnywhere(QAccessibleInterface* face, const QString& text) {
    if (!face) {
        return false;
    }
    if (face->text(QAccessible::Name) == text || face->text(QAccessible::Description) == text) {
        return true;
    }
    for (int i = 0; i < face->childCount(); ++i) {
        if (readsAnywhere(face->child(i), text)) {
            return true;
        }
    }
    return false;
}

// India's five overs of 2, then one chase over of 3 that is an out.
void playToTheChase(Game& game) {
    game.setup().cboO->setCurrentText(QStringLiteral("5"));
    pressKey(&game.setup(), Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
        playOver(game, game.firstInnings(), 2, kPlainFate);
    }
    activate(&game.chase());
    playOver(game, game.chase(), 3, rules::kOutFate);
}

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void figuresReadAsShownWithTheirHeadings_data();
    void figuresReadAsShownWithTheirHeadings();
    void aggressionBarReportsItsLevel();
    void aggressionBarTextFromStartToEnd_data();
    void aggressionBarTextFromStartToEnd();
    void aMatchIsAnnounced();
    void theChaseNeedsInTheSingular();
    void boardAndRepeatKeys_data();
    void boardAndRepeatKeys();
    void aggressionBarSaysItsLevelAtItsEnds_data();
    void aggressionBarSaysItsLevelAtItsEnds();
    void firstSideHasNoSpokenHint();
    void buttonsAreNamedWithoutTheirAccessKeyMark();
    void resultAndMessagesReadAsText();
};

// clang-format off
void Accessibility::figuresReadAsShownWithTheirHeadings_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("shown");
    QTest::newRow("over display") << "txtMain" << "Runs This Over" << "Out!";
    QTest::newRow("total") << "lblS" << "Total Score" << "3";
    QTest::newRow("overs") << "lblM" << "Total Overs" << "1";
    QTest::newRow("runs per over") << "lblA" << "R.P.O." << "3";
    QTest::newRow("wickets") << "lblW1" << "Wickets" << "1";
    QTest::newRow("side batting first") << "lblT1S" << "Batting first" << "India";
    QTest::newRow("target") << "lblT2S" << "Target" << "10";
}
// clang-format on

void Accessibility::figuresReadAsShownWithTheirHeadings() {
    QFETCH(QString, figure);
    QFETCH(QString, heading);
    QFETCH(QString, shown);
    Game game;
    playToTheChase(game);
    auto* label = game.chase().findChild<QLabel*>(figure);
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    // Flat review reads names: the figure itself, never its heading again.
    QCOMPARE(accessibleText(label, QAccessible::Name), shown);
    QCOMPARE(accessibleText(label, QAccessible::Description), heading);
    if (figure != "lblT1S" && figure != "lblT2S") {
        // The first innings' figure follows each over too.
        auto* first = game.firstInnings().findChild<QLabel*>(figure);
        QCOMPARE(accessibleText(first, QAccessible::Name), first->text());
        QCOMPARE(accessibleText(first, QAccessible::Description), heading);
    }
}

// Everything a player hears beyond what the controls say of themselves, in order: the
// overs choice as it changes, every over with the new score, the chase as it opens,
// and the result.
void Accessibility::aMatchIsAnnounced() {
    Game game;
    screens::frmCMain& setup = game.setup();
    setup.cboO->setFocus();
    for (int i = 0; i < 5; ++i) {  // 10, 20, 30, 40, 50, 5
        QVERIFY(pressKey(&setup, Qt::Key_Down));
    }
    QVERIFY(pressKey(&setup, Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    const int firstOvers[][2] = {{2, kPlainFate},      {1, kPlainFate}, {3, rules::kWideFate},
                                 {2, rules::kOutFate}, {3, kPlainFate}, {3, kPlainFate}};
    for (const auto& [runs, fate] : firstOvers) {
        QVERIFY(playOver(game, first, runs, fate));
    }
    screens::frmCMatch2& chase = game.chase();
    chase.hsc1->setValue(3);
    QVERIFY(playOver(game, chase, 11, kPlainFate));
    QVERIFY(playOver(game, chase, 6, rules::kNoBallFate));  // the extras pass 16

    const QStringList heard = {
        "frmCMain: 20 overs",
        "frmCMain: 30 overs",
        "frmCMain: 40 overs",
        "frmCMain: 50 overs",
        "frmCMain: 5 overs",
        "frmCMatch: 2 runs. 2 for 0 after 1 over, 2 an over.",
        "frmCMatch: 1 run. 3 for 0 after 2 overs, 1.5 an over.",
        "frmCMatch: Wide Ball! 8 for 0 after 2 overs, 2 an over.",
        "frmCMatch: Out! 10 for 1 after 3 overs, 3.33 an over.",
        "frmCMatch: 3 runs. 13 for 1 after 4 overs, 3.25 an over.",
        // The first innings' last over is told with the chase's opening.
        // What the chase needs comes before the first side's score.
        "frmCMatch2: 3 runs, India made 16, 17 needed in 5 overs. 16 for 1 after 5 overs, 3.2 "
        "an over. Australia's innings. Aggression level 1 of 3.",
        // The over and what the chase needs first, then the score.
        "frmCMatch2: 11 runs, 6 needed in 4 overs. 11 for 0 after 1 over, 11 an over.",
        // The chase's last over is told with the result.
        "frmCResult: No Ball! 19 for 0 after 1 over, 8.5 an over. Australia defeated India by 10 "
        "wickets. ",
    };
    QCOMPARE(game.announcements, heard);
    QCOMPARE(game.prompts, QStringList{"You won. Match Over!"});
}

// "1 run", "1 over": the singular where the figure is 1.
void Accessibility::theChaseNeedsInTheSingular() {
    Game game;
    playToTheChase(game);  // 3 for 1 after 1 over, chasing 10
    game.chase().lblS->setText(QStringLiteral("9"));
    game.chase().lblM->setText(QStringLiteral("3"));
    game.announcements.clear();
    QVERIFY(playOver(game, game.chase(), 1, kPlainFate));
    QCOMPARE(game.announcements,
             QStringList{"frmCMatch2: 1 run, 1 needed in 1 over. 10 for 1 after 4 overs, 2.5 an "
                         "over."});
}

// S says the whole board and R the last news again, from either control, and neither
// changes anything. The first innings is shown again by Start during the chase.
// clang-format off
void Accessibility::boardAndRepeatKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");  // with its modifiers
    QTest::addColumn<bool>("onTheBar");
    QTest::addColumn<QString>("heard");
    QTest::newRow("S in the first innings") << "frmCMatch" << int(Qt::Key_S) << false
        << "frmCMatch: India: 10 for 0 after 5 overs, 2 an over.";
    QTest::newRow("R in the first innings") << "frmCMatch" << int(Qt::Key_R) << true
        << "frmCMatch: 2 runs. 10 for 0 after 5 overs, 2 an over.";
    QTest::newRow("S in the chase") << "frmCMatch2" << int(Qt::Key_S) << true
        << "frmCMatch2: Australia: 3 for 1 after 1 over, 3 an over. India made 10. 8 needed in "
           "4 overs.";
    QTest::newRow("R in the chase") << "frmCMatch2" << int(Qt::Key_R) << false
        << "frmCMatch2: Out! 8 needed in 4 overs. 3 for 1 after 1 over, 3 an over.";
    QTest::newRow("R before any over") << "new frmCMatch" << int(Qt::Key_R) << false
        << "frmCMatch: India: 0 for 0 after 0 overs, 0 an over.";
    // Typed as a capital, with Shift held.
    QTest::newRow("Shift+S in the chase") << "frmCMatch2" << (Qt::SHIFT | Qt::Key_S).toCombined()
        << false << "frmCMatch2: Australia: 3 for 1 after 1 over, 3 an over. India made 10. 8 "
           "needed in 4 overs.";
    QTest::newRow("Shift+R in the first innings") << "frmCMatch"
        << (Qt::SHIFT | Qt::Key_R).toCombined() << true
        << "frmCMatch: 2 runs. 10 for 0 after 5 overs, 2 an over.";
}
// clang-format on

void Accessibility::boardAndRepeatKeys() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(bool, onTheBar);
    QFETCH(QString, heard);
    Game game;
    playToTheChase(game);
    screens::InningsScreen* innings = &game.chase();
    if (window == "new frmCMatch") {  // closed, and started afresh
        game.firstInnings().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (window.endsWith("frmCMatch")) {
        QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
        innings = &game.firstInnings();
    }
    if (onTheBar) {
        innings->hsc1->setFocus();
    }
    const QString board = innings->lblS->text() + innings->lblM->text() + innings->lblW1->text();
    game.announcements.clear();
    const QKeyCombination pressed = QKeyCombination::fromCombined(key);
    QVERIFY(pressKey(innings, pressed.key(), pressed.keyboardModifiers()));
    QCOMPARE(game.announcements, QStringList{heard});
    QCOMPARE(innings->lblS->text() + innings->lblM->text() + innings->lblW1->text(), board);
    QCOMPARE(innings->hsc1->value(), 1);
    QVERIFY(innings->isVisible());
}

// An arrow key that cannot move the bar any further says the level again; one that
// moves it says nothing of its own (the screen reader says the new value).
// clang-format off
void Accessibility::aggressionBarSaysItsLevelAtItsEnds_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("Left at 1") << 1 << int(Qt::Key_Left) << QStringList{"frmCMatch: level 1 of 3"};
    QTest::newRow("Down at 1") << 1 << int(Qt::Key_Down) << QStringList{"frmCMatch: level 1 of 3"};
    QTest::newRow("Right at 3") << 3 << int(Qt::Key_Right) << QStringList{"frmCMatch: level 3 of 3"};
    QTest::newRow("Right at 2") << 2 << int(Qt::Key_Right) << QStringList{};
    QTest::newRow("Left at 2") << 2 << int(Qt::Key_Left) << QStringList{};
}
// clang-format on

void Accessibility::aggressionBarSaysItsLevelAtItsEnds() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QStringList, heard);
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));
    screens::frmCMatch& first = game.firstInnings();
    first.hsc1->setValue(from);
    first.hsc1->setFocus();
    game.announcements.clear();
    QVERIFY(pressKey(&first, Qt::Key(key)));
    QCOMPARE(game.announcements, heard);
}

// The first side's box keeps its second text, "India", where no screen reader reads it
// aloud as the box's description after whatever side the player picked.
void Accessibility::firstSideHasNoSpokenHint() {
    Game game;
    QComboBox* first = game.setup().cbot1;
    first->setCurrentText(QStringLiteral("Wales"));
    QCOMPARE(first->property("tag").toString(), QStringLiteral("India"));
    QVERIFY(first->toolTip().isEmpty());
    QCOMPARE(accessibleText(first, QAccessible::Description), QString());
    QCOMPARE(accessibleText(first, QAccessible::Name), QStringLiteral("Wales"));
}

void Accessibility::aggressionBarReportsItsLevel() {
    Game game;
    pressKey(&game.setup(), Qt::Key_Return);
    QScrollBar* bar = game.firstInnings().hsc1;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Aggression"));
    // A spin button: the one role whose value Orca speaks as the control's own text.
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("level 1 of 3"));
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("level 1 of 3"));
    // What the levels pay, read when the bar takes the focus.
    QVERIFY(face->text(QAccessible::Description).contains(QStringLiteral("wicket")));
    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 3);
    QCOMPARE(value->currentValue().toInt(), 1);
    bar->setFocus();
    QVERIFY(pressKey(&game.firstInnings(), Qt::Key_Right));
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("level 2 of 3"));
}

void Accessibility::aggressionBarTextFromStartToEnd_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("read");
    QTest::newRow("the whole") << 1 << 0 << 12 << "level 1 of 3";
    QTest::newRow("from the start") << 1 << 0 << 5 << "level";
    QTest::newRow("in the middle") << 1 << 2 << 7 << "vel 1";
    QTest::newRow("the level alone") << 2 << 6 << 7 << "2";
    QTest::newRow("to the end") << 3 << 8 << 12 << "of 3";
    QTest::newRow("nothing") << 1 << 4 << 4 << "";
}

// What a screen reader reads of the bar's text between two offsets: the characters from
// `start` up to `end`, not `end` characters (Orca reads a word or a line by its offsets).
void Accessibility::aggressionBarTextFromStartToEnd() {
    QFETCH(int, level);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, read);
    Game game;
    pressKey(&game.setup(), Qt::Key_Return);
    QScrollBar* bar = game.firstInnings().hsc1;
    bar->setValue(level);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(face);
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY2(text, "the bar has no text for a screen reader");
    QCOMPARE(text->characterCount(), 12);
    QCOMPARE(text->text(start, end), read);
}

void Accessibility::buttonsAreNamedWithoutTheirAccessKeyMark() {
    Game game;
    playToTheChase(game);
    QCOMPARE(accessibleText(game.setup().cmdOK, QAccessible::Name), QStringLiteral("Start"));
    QCOMPARE(accessibleText(game.chase().cmdPrint, QAccessible::Name), QStringLiteral("Next Ball"));
}

void Accessibility::resultAndMessagesReadAsText() {
    Game game;
    playToTheChase(game);
    game.chase().lblS->setText(QStringLiteral("9"));
    playOver(game, game.chase(), 3, kPlainFate);  // 12 passes 10
    QLabel* sentence = game.result().lblResult;
    QCOMPARE(sentence->text(), QStringLiteral("Australia defeated India by 9 wickets. "));
    QCOMPARE(accessibleText(sentence, QAccessible::Name), sentence->text());

    bool read = false;
    const auto whileOpen = [&](QMessageBox* box) {
        read = readsAnywhere(QAccessible::queryAccessibleInterface(box),
                             QStringLiteral("You won. Match Over!"));
        box->button(QMessageBox::Ok)->click();
    };
    withRealMessageBox([] { runtime::messageBox(nullptr, QStringLiteral("You won. Match Over!")); },
                       whileOpen);
    QVERIFY(read);
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
