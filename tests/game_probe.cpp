// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with its real message box, its real announcer and its real end of program,
// playing a short script named on the command line, so that a test can watch how the
// process ends. Every message box is answered with OK; every close of a game window is
// logged. The script "windows" says how each window came up on the window system, and
// "language" which language the game speaks and which way its windows read. The
// script "by-keys" plays nothing itself: a player (or a test at the
// keyboard) plays, every over scoring 1 with no event.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "gtk_bridge.h"
#include "innings_screens.h"
#include "result_screen.h"
#include "screens.h"
#include "scripted_draws.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

class CloseLog : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && qobject_cast<screens::ScreenWindow*>(watched)) {
            std::printf("closed %s\n", qPrintable(watched->objectName()));
        }
        return false;
    }
};

// Presses "Next Ball" on whichever innings screen is shown, `presses` times.
void pressNextBall(screens::Screens& game, int presses) {
    for (int i = 0; i < presses; ++i) {
        screens::frmCMatch* first = game.firstInnings.ifExists();
        screens::frmCMatch2* chase = game.chase.ifExists();
        if (chase && chase->isVisible()) {
            chase->cmdPrint->click();
        } else if (first && first->isVisible()) {
            first->cmdPrint->click();
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    runtime::GtkBridgeOff gtkBridgeOff;  // as the game itself starts
    QApplication app(argc, argv);
    gtkBridgeOff.restore();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillaby.Quillaby"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString script = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    CloseLog closes;
    app.installEventFilter(&closes);
    QTimer answerBoxes;
    QObject::connect(&answerBoxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QWindow* owner = box->windowHandle()->transientParent();
            std::printf("box %s over %s: %s\n", qPrintable(box->windowTitle()),
                        owner ? qPrintable(owner->title()) : "nothing", qPrintable(box->text()));
            box->button(QMessageBox::Ok)->click();
        }
    });
    if (script != "by-keys") {
        answerBoxes.start(5);
    }

    ScriptedDraws draws;  // every over: fewest runs, no event
    draws.queue.assign(10000, 0.0f);
    runtime::useDesktopLanguage();  // as start-up does
    screens::Screens game(draws);
    game.start();

    QTimer::singleShot(0, [&] {
        if (script == "by-keys") {
            return;
        }
        screens::frmCMain& setup = game.setup.use();
        setup.cboO->setCurrentText(QStringLiteral("5"));
        setup.cmdOK->click();
        if (script == "close-setup-in-first-innings") {
            pressNextBall(game, 2);
            setup.close();
        } else if (script == "close-setup-with-result-shown") {
            pressNextBall(game, 10);  // five overs a side, a tie on the overs
            setup.close();
        } else if (script == "windows") {
            // The windows as the window system has them, once each has come up.
            const auto report = [&](QWidget* window) {
                const bool up = QTest::qWaitForWindowExposed(window);
                std::printf("%s %s \"%s\" on %s\n", qPrintable(window->objectName()),
                            up ? "shows" : "never showed",
                            qPrintable(window->windowHandle()->title()),
                            qPrintable(QGuiApplication::platformName()));
            };
            report(&setup);
            report(&game.firstInnings.use());
            pressNextBall(game, 10);  // five overs a side, a tie on the overs
            report(&game.result.use());
            setup.close();
        } else if (script == "language") {
            screens::frmCMatch& first = game.firstInnings.use();
            std::printf(
                "%s, %s: %s\n", qPrintable(runtime::languageInUse()),
                first.layoutDirection() == Qt::RightToLeft ? "right to left" : "left to right",
                qPrintable(first.windowTitle()));
            setup.close();
        } else if (script == "figure-not-a-number") {
            game.firstInnings.use().lblS->setText(QStringLiteral("x"));
            pressNextBall(game, 1);
        } else if (script == "figure-in-other-digits") {
            game.firstInnings.use().lblS->setText(QString::fromUtf8("\u0967\u0968"));  // 12
            pressNextBall(game, 1);
        }
        std::printf("script done\n");
    });
    const int status = QApplication::exec();
    std::printf("event loop left with %d\n", status);
    std::fflush(stdout);
    return status;
}
