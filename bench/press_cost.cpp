// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press of "Next Ball" costs the player: from the Enter key event to the
// scoreboard's labels showing the over, in-process on the offscreen platform, against
// a bare window whose Enter shortcut clicks a button that writes six labels.
// Prints a row of a Markdown table. Usage: press_cost [PRESSES]
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "clock_seeded_random.h"
#include "end_program.h"
#include "innings_screens.h"
#include "message_box.h"
#include "screens.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

using Clock = std::chrono::steady_clock;

// The time of one Enter press on the window; its release is not counted.
double pressMicroseconds(QWidget* window) {
    const Clock::time_point start = Clock::now();
    QTest::keyPress(window, Qt::Key_Return);
    const Clock::time_point done = Clock::now();
    QTest::keyRelease(window, Qt::Key_Return);
    return std::chrono::duration<double, std::micro>(done - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A window with a button pressed by Enter that writes six labels: the toolkit's floor.
class BareBoard : public QWidget {
public:
    BareBoard() {
        for (int i = 0; i < 6; ++i) {
            labels_.push_back(new QLabel(QStringLiteral("0"), this));
            labels_.back()->setGeometry(10 + 40 * i, 10, 35, 20);
        }
        auto* button = new QPushButton(QStringLiteral("&Press"), this);
        button->setGeometry(10, 40, 100, 25);
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        connect(button, &QPushButton::clicked, this, [this] {
            ++count_;
            for (QLabel* label : labels_) {
                label->setText(QString::number(count_));
            }
        });
        resize(300, 80);
    }

private:
    std::vector<QLabel*> labels_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // the offscreen raise() notices
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 10000;
    runtime::setMessageBoxHandler([](const QString&) {});
    runtime::setEndProgramHook([] {});

    runtime::useDesktopLanguage();  // as start-up does
    runtime::ClockSeededRandom draws;
    screens::Screens game(draws);
    game.start();
    screens::frmCMain& setup = game.setup.use();
    setup.cboO->setCurrentText(QStringLiteral("50"));
    BareBoard bare;
    bare.show();

    std::vector<double> gameTimes, bareTimes;
    for (int i = 0; i < presses; ++i) {
        // A fresh first innings every 40 overs, so that it never hands over.
        if (i % 40 == 0) {
            game.firstInnings.close();
            setup.cmdOK->click();
            QCoreApplication::processEvents();
        }
        screens::frmCMatch& innings = game.firstInnings.use();
        innings.activateWindow();
        QCoreApplication::processEvents();
        const QString overs = innings.lblM->text();
        gameTimes.push_back(pressMicroseconds(&innings));
        if (innings.lblM->text() == overs && innings.lblW2->text() != QStringLiteral("5") &&
            innings.lblW2->text() != QStringLiteral("3")) {
            std::fputs("press_cost: a press played no over\n", stderr);
            return 1;
        }
        bare.activateWindow();
        QCoreApplication::processEvents();
        bareTimes.push_back(pressMicroseconds(&bare));
    }
    const double gameMedian = median(gameTimes), bareMedian = median(bareTimes);
    std::printf(
        "| A press, Enter to scoreboard updated (median of %d) | %.1f us | %.1f us | %.2f | "
        "under 100 us |\n",
        presses, gameMedian, bareMedian, gameMedian / bareMedian);
    return 0;
}
