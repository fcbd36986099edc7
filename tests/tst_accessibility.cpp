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
    void aMatchIsAnnounced();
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
        "frmCMatch: 3 runs. 16 for 1 after 5 overs, 3.2 an over.",
        "frmCMatch2: Australia's innings. India made 16, the target is 16.",
        "frmCMatch2: 11 runs. 11 for 0 after 1 over, 11 an over.",
        "frmCMatch2: No Ball! 19 for 0 after 1 over, 8.5 an over.",
        "frmCResult: Australia defeated India by 10 wickets. ",
    };
    QCOMPARE(game.announcements, heard);
    QCOMPARE(game.prompts, QStringList{"You won. Match Over!"});
}

void Accessibility::aggressionBarReportsItsLevel() {
    Game game;
    pressKey(&game.setup(), Qt::Key_Return);
    QScrollBar* bar = game.firstInnings().hsc1;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Aggression"));
    QCOMPARE(face->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 3);
    QCOMPARE(value->currentValue().toInt(), 1);
    bar->setFocus();
    QVERIFY(pressKey(&game.firstInnings(), Qt::Key_Right));
    QCOMPARE(value->currentValue().toInt(), 2);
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
