// What a screen reader is told: each figure under its heading, the aggression bar as a
// value from 1 to 3, the result sentence and the message box as text.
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
    void figuresAreAnnouncedWithTheirHeadings_data();
    void figuresAreAnnouncedWithTheirHeadings();
    void aggressionBarReportsItsLevel();
    void buttonsAreNamedWithoutTheirAccessKeyMark();
    void resultAndMessagesReadAsText();
};

// clang-format off
void Accessibility::figuresAreAnnouncedWithTheirHeadings_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("over display") << "txtMain" << "Runs This Over" << "Out!";
    QTest::newRow("total") << "lblS" << "Total Score" << "3";
    QTest::newRow("overs") << "lblM" << "Total Overs" << "1";
    QTest::newRow("runs per over") << "lblA" << "R.P.O." << "3";
    QTest::newRow("wickets") << "lblW1" << "Wickets" << "1";
    QTest::newRow("side batting first") << "lblT1S" << "Batting first" << "India";
    QTest::newRow("target") << "lblT2S" << "Target" << "10";
}
// clang-format on

void Accessibility::figuresAreAnnouncedWithTheirHeadings() {
    QFETCH(QString, figure);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Game game;
    playToTheChase(game);
    auto* label = game.chase().findChild<QLabel*>(figure);
    QVERIFY(label);
    QCOMPARE(label->text(), description);
    QCOMPARE(accessibleText(label, QAccessible::Name), name);
    QCOMPARE(accessibleText(label, QAccessible::Description), description);
    if (figure != "lblT1S" && figure != "lblT2S") {
        // The first innings' figure, read while it is under way, follows each over too.
        auto* first = game.firstInnings().findChild<QLabel*>(figure);
        QCOMPARE(accessibleText(first, QAccessible::Name), name);
        QCOMPARE(accessibleText(first, QAccessible::Description), first->text());
    }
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
