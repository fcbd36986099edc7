// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup screen through its real widgets: what it shows, how the keyboard reaches
// it, and what typed names do.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "game_harness.h"

class SetupScreen : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controls_data();
    void controls();
    void lists();
    void focusOrder();
    void startKeys_data();
    void startKeys();
    void openListKeys_data();
    void openListKeys();
    void typedSideIsKeptAsTyped();
    void closingEndsTheProgramAndNothingElse();
};

void SetupScreen::window() {
    Game game;
    screens::frmCMain& setup = game.setup();
    QVERIFY(setup.isVisible());
    QCOMPARE(shownCaption(&setup), QStringLiteral("Quillaby"));
    QVERIFY(setup.isWindow());
    QVERIFY(setup.minimumSize() != setup.maximumSize());  // resizable

    const QRect start = setup.cmdOK->geometry();
    setup.resize(600, 500);
    QCOMPARE(setup.cmdOK->geometry(), start);
}

// clang-format off
void SetupScreen::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");  // empty: the window's own font
    QTest::addColumn<double>("points");
    QTest::newRow("lbl1") << "lbl1" << "Team 1" << "" << 0.0;
    QTest::newRow("lbl2") << "lbl2" << "Team 2" << "" << 0.0;
    QTest::newRow("cbot1") << "cbot1" << "India" << "" << 0.0;
    QTest::newRow("Cbot2") << "Cbot2" << "Australia" << "" << 0.0;
    QTest::newRow("Lbl3") << "Lbl3" << "Overs" << "" << 0.0;
    QTest::newRow("cboO") << "cboO" << "10" << "" << 0.0;
    QTest::newRow("cmdOK") << "cmdOK" << "&Start" << "MS Sans Serif" << 18.0;
}
// clang-format on

void SetupScreen::controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    Game game;
    auto* control = game.setup().findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        QCOMPARE(box->currentText(), text);
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
    }
    if (family.isEmpty()) {
        QCOMPARE(control->font(), game.setup().font());
    } else {
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().weight(), QFont::Normal);
    }
}

void SetupScreen::lists() {
    Game game;
    screens::frmCMain& setup = game.setup();
    const QStringList sides = {"India",        "Australia", "Bangladesh", "New Zealand",
                               "South Africa", "Pakistan",  "Kenya",      "Scotland",
                               "Zimbabwe",     "England",   "West Indies"};
    const QStringList overs = {"10", "20", "30", "40", "50", "5"};
    auto entries = [](const QComboBox* box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i) {
            all << box->itemText(i);
        }
        return all;
    };
    QCOMPARE(entries(setup.cbot1), sides);
    QCOMPARE(entries(setup.Cbot2), sides);
    QCOMPARE(entries(setup.cboO), overs);
    QVERIFY(setup.cbot1->isEditable());
    QVERIFY(setup.Cbot2->isEditable());
    QVERIFY(!setup.cboO->isEditable());
    QCOMPARE(setup.cboO->currentIndex(), 0);
    QCOMPARE(setup.oversChoice(), 10.0);
}

void SetupScreen::focusOrder() {
    Game game;
    screens::frmCMain& setup = game.setup();
    QVERIFY(activate(&setup));
    QCOMPARE(QApplication::focusWidget(), setup.cbot1);
    for (QWidget* next : {static_cast<QWidget*>(setup.Cbot2), static_cast<QWidget*>(setup.cboO),
                          static_cast<QWidget*>(setup.cmdOK), static_cast<QWidget*>(setup.cbot1)}) {
        QVERIFY(pressKey(&setup, Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// "Start" is pressed exactly once by Enter in any control, by Alt+S anywhere and by
// Space on the button itself.
// clang-format off
void SetupScreen::startKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* control : {"cbot1", "Cbot2", "cboO", "cmdOK"}) {
        QTest::addRow("Return in %s", control) << control << int(Qt::Key_Return) << 0;
        QTest::addRow("Enter in %s", control) << control << int(Qt::Key_Enter) << 0;
        QTest::addRow("Alt+S in %s", control) << control << int(Qt::Key_S) << int(Qt::AltModifier);
    }
    QTest::newRow("Space on the button") << "cmdOK" << int(Qt::Key_Space) << 0;
    // Where no screen reader takes it, keypad Enter is Enter.
    QTest::newRow("keypad Enter in cboO") << "cboO" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}
// clang-format on

void SetupScreen::startKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Game game;
    screens::frmCMain& setup = game.setup();
    QVERIFY(activate(&setup));
    setup.findChild<QWidget*>(focus)->setFocus();
    QSignalSpy presses(setup.cmdOK, &QPushButton::clicked);
    QVERIFY(pressKey(&setup, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    // An access key animates the button and clicks it a moment later.
    QTRY_COMPARE(presses.count(), 1);
    QTest::qWait(key == Qt::Key_S ? 200 : 0);
    QCOMPARE(presses.count(), 1);
    QVERIFY(game.screens.firstInnings.exists());
    QVERIFY(game.firstInnings().isVisible());
    QVERIFY(setup.isVisible());  // the setup screen stays open beside the innings
}

// A key in an open list acts on the list alone: Enter picks the entry it is on (and
// starts nothing), Escape closes the list and leaves the choice as it was.
// clang-format off
void SetupScreen::openListKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("choice");
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return in cbot1") << "cbot1" << int(Qt::Key_Return) << 0 << "Bangladesh";
    QTest::newRow("Enter in cbot1") << "cbot1" << int(Qt::Key_Enter) << 0 << "Bangladesh";
    QTest::newRow("keypad Enter in cbot1") << "cbot1" << int(Qt::Key_Enter) << keypad << "Bangladesh";
    QTest::newRow("Escape in cbot1") << "cbot1" << int(Qt::Key_Escape) << 0 << "India";
    QTest::newRow("Return in Cbot2") << "Cbot2" << int(Qt::Key_Return) << 0 << "New Zealand";
    QTest::newRow("keypad Enter in Cbot2") << "Cbot2" << int(Qt::Key_Enter) << keypad << "New Zealand";
    QTest::newRow("Escape in Cbot2") << "Cbot2" << int(Qt::Key_Escape) << 0 << "Australia";
    QTest::newRow("Return in cboO") << "cboO" << int(Qt::Key_Return) << 0 << "30";
    QTest::newRow("Enter in cboO") << "cboO" << int(Qt::Key_Enter) << 0 << "30";
    QTest::newRow("keypad Enter in cboO") << "cboO" << int(Qt::Key_Enter) << keypad << "30";
    QTest::newRow("Escape in cboO") << "cboO" << int(Qt::Key_Escape) << 0 << "10";
}
// clang-format on

void SetupScreen::openListKeys() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, choice);
    Game game;
    screens::frmCMain& setup = game.setup();
    auto* list = setup.findChild<QComboBox*>(box);
    list->setFocus();
    QVERIFY(pressKey(&setup, Qt::Key_Down, Qt::AltModifier));  // opens the list
    QWidget* popup = list->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY(popup->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(list->currentText(), choice);
    QTest::qWait(50);
    QVERIFY(!game.screens.firstInnings.exists());

    // With the list closed, Enter starts the match as from every control.
    QVERIFY(pressKey(&setup, Qt::Key_Return));
    QVERIFY(game.screens.firstInnings.exists());
}

void SetupScreen::typedSideIsKeptAsTyped() {
    Game game;
    screens::frmCMain& setup = game.setup();
    QVERIFY(activate(&setup));
    setup.cbot1->lineEdit()->selectAll();
    QTest::keyClicks(setup.cbot1->lineEdit(), QStringLiteral("Ind"));
    QCOMPARE(setup.cbot1->currentText(), QStringLiteral("Ind"));  // no completion to India

    QVERIFY(pressKey(&setup, Qt::Key_Return));
    QCOMPARE(setup.cbot1->currentText(), QStringLiteral("Ind"));
    QCOMPARE(setup.cbot1->count(), 11);  // not added to the list
    QCOMPARE(shownCaption(&game.firstInnings()), QStringLiteral("Quillaby - Ind's Innings"));

    // S and R, the innings windows' keys, type their letters here.
    QVERIFY(activate(&setup));
    setup.Cbot2->setFocus();
    setup.Cbot2->lineEdit()->selectAll();
    game.announcements.clear();
    QTest::keyClicks(setup.Cbot2->lineEdit(), QStringLiteral("Sri Lanka rs"));
    QCOMPARE(setup.Cbot2->currentText(), QStringLiteral("Sri Lanka rs"));
    QCOMPARE(game.announcements, QStringList{});
}

void SetupScreen::closingEndsTheProgramAndNothingElse() {
    Game game;
    QVERIFY(pressKey(&game.setup(), Qt::Key_Return));  // a first innings under way
    QVERIFY(playOver(game, game.firstInnings(), 2, kPlainFate));
    game.setup().close();
    QCOMPARE(game.programEnds, 1);
    QVERIFY(game.screens.firstInnings.exists());  // not closed, not reset
    QCOMPARE(game.firstInnings().lblS->text(), QStringLiteral("2"));
}

QTEST_MAIN(SetupScreen)
#include "tst_setup_screen.moc"
