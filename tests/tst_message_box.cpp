// The real message box: its caption, its one OK button, and that nothing else in the
// game takes input while it is open.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "game_harness.h"

class MessageBox : public QObject {
    Q_OBJECT
private slots:
    void realBoxIsModalWithOneOk();
};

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
    withRealMessageBox([] { runtime::messageBox(QStringLiteral("All Out. Innings Over!")); },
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

QTEST_MAIN(MessageBox)
#include "tst_message_box.moc"
