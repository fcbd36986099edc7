// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press of "Next Ball" costs, against a bare window whose Enter shortcut clicks
// a button that writes six labels with the same texts the game's presses wrote.
// Latency: from the Enter key event until the board shows the press. CPU: the whole process's
// processor time for a block of presses, with everything they set off (the announcement, the
// accessibility bridge's own thread). The two alternate in blocks, game, bare, bare, game (ABBA),
// so that a slow spell of the machine weighs on both alike. Prints two rows of a Markdown table,
// named after MODE. Usage: press_cost [PRESSES [MODE]] Run it on the offscreen platform for a game
// without the accessibility bridge, or in a desktop session with an accessibility bus
// (tests/desktop_session.sh, xcb) for the bridge, with or without a listener on the bus.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "clock_seeded_random.h"
#include "end_program.h"
#include "innings_screens.h"
#include "message_box.h"
#include "screens.h"
#include "setup_screen.h"
#include "translations.h"

namespace {

using Clock = std::chrono::steady_clock;
using Texts = std::array<QString, 6>;

double processCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The toolkit's floor: a window that looks like the innings window (a copy of each of
// its labels and its button, in the same places, fonts and frames), with a button
// pressed by an Enter shortcut that writes the six figures of the board.
class BareBoard : public QWidget {
public:
    explicit BareBoard(const screens::InningsScreen& innings) {
        for (const QLabel* shown : innings.findChildren<QLabel*>()) {
            auto* label = new QLabel(shown->text(), this);
            label->setGeometry(shown->geometry());
            label->setFont(shown->font());
            label->setFrameStyle(shown->frameStyle());
            label->setAlignment(shown->alignment());
            label->setVisible(shown->isVisibleTo(&innings));
            const std::array<const QLabel*, 6> figures = {innings.txtMain, innings.lblS,
                                                          innings.lblM,    innings.lblA,
                                                          innings.lblW1,   innings.lblW2};
            const auto figure = std::find(figures.begin(), figures.end(), shown);
            if (figure != figures.end()) {
                figures_[static_cast<std::size_t>(figure - figures.begin())] = label;
            }
        }
        auto* button = new QPushButton(innings.cmdPrint->text(), this);
        button->setGeometry(innings.cmdPrint->geometry());
        button->setFont(innings.cmdPrint->font());
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        connect(button, &QPushButton::clicked, this, [this] {
            const Texts& texts = script[next++ % script.size()];
            for (std::size_t i = 0; i < texts.size(); ++i) {
                figures_[i]->setText(texts[i]);
            }
        });
        resize(innings.size());
    }
    std::vector<Texts> script{Texts{}};
    std::size_t next = 0;

private:
    std::array<QLabel*, 6> figures_{};
};

struct Block {
    std::vector<double> latencies;
    double cpu = 0;
};

// One press by Enter on the window: gives the time until the press has written the
// board, and adds the processor time of the press and of everything it sets off (the
// repaint, the announcement, the bridge's messages) to the block's.
double press(QWidget* window, Block& block) {
    const double cpu = processCpuMicroseconds();
    const Clock::time_point start = Clock::now();
    QTest::keyPress(window, Qt::Key_Return);
    const Clock::time_point written = Clock::now();
    QTest::keyRelease(window, Qt::Key_Return);
    QCoreApplication::processEvents();
    block.cpu += processCpuMicroseconds() - cpu;
    return std::chrono::duration<double, std::micro>(written - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // the offscreen raise() notices
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 4000;
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("no bridge");
    runtime::setMessageBoxHandler([](const QString&) {});
    runtime::setEndProgramHook([] {});

    runtime::useDesktopLanguage();  // as start-up does
    runtime::ClockSeededRandom draws;
    screens::Screens game(draws);
    game.start();
    screens::frmCMain& setup = game.setup.use();
    setup.cboO->setCurrentText(QStringLiteral("50"));
    setup.cmdOK->click();
    BareBoard bare(game.firstInnings.use());
    bare.show();
    QTest::qWait(500);  // the bridge, where there is one, settles in

    constexpr int kBlock = 100;
    int overs = 0;
    const auto gameBlock = [&] {
        Block block;
        std::vector<Texts> written;
        screens::frmCMatch* innings = nullptr;
        for (int i = 0; i < kBlock; ++i) {
            // A fresh first innings every 40 overs, so that it never hands over; its
            // cost is not a press's.
            if (overs++ % 40 == 0) {
                game.firstInnings.close();
                setup.cmdOK->click();
                QCoreApplication::processEvents();
            }
            innings = &game.firstInnings.use();
            if (!innings->isActiveWindow()) {
                innings->activateWindow();
                (void)QTest::qWaitForWindowActive(innings);
            }
            block.latencies.push_back(press(innings, block));
            written.push_back({innings->txtMain->text(), innings->lblS->text(),
                               innings->lblM->text(), innings->lblA->text(), innings->lblW1->text(),
                               innings->lblW2->text()});
        }
        bare.script = written;
        return block;
    };
    const auto bareBlock = [&] {
        Block block;
        if (!bare.isActiveWindow()) {
            bare.activateWindow();
            (void)QTest::qWaitForWindowActive(&bare);
        }
        for (int i = 0; i < kBlock; ++i) {
            block.latencies.push_back(press(&bare, block));
        }
        return block;
    };

    std::vector<double> gameLatency, bareLatency;
    double gameCpu = 0, bareCpu = 0;
    gameBlock();  // warm both up
    bareBlock();
    for (int done = 0; done < presses; done += 2 * kBlock) {
        const bool gameFirst = (done / (2 * kBlock)) % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == gameFirst) {
                const Block block = gameBlock();
                gameLatency.insert(gameLatency.end(), block.latencies.begin(),
                                   block.latencies.end());
                gameCpu += block.cpu;
            } else {
                const Block block = bareBlock();
                bareLatency.insert(bareLatency.end(), block.latencies.begin(),
                                   block.latencies.end());
                bareCpu += block.cpu;
            }
        }
    }
    const double count = static_cast<double>(gameLatency.size());
    const double gameMedian = median(gameLatency), bareMedian = median(bareLatency);
    const QByteArray name = mode.toUtf8();
    std::printf(
        "| A press, Enter to the board written, %s (median of %zu) | %.1f us | %.1f us | %.3f | "
        "at most 1.05 |\n",
        name.constData(), gameLatency.size(), gameMedian, bareMedian, gameMedian / bareMedian);
    std::printf(
        "| A press, processor time, %s (mean of %zu) | %.1f us | %.1f us | %.3f | at most "
        "1.05 |\n",
        name.constData(), gameLatency.size(), gameCpu / count, bareCpu / count, gameCpu / bareCpu);
    if (QAccessible::isActive() != (mode != QLatin1String("no bridge"))) {
        std::fprintf(stderr, "press_cost: the accessibility bridge is %s, not as the mode says\n",
                     QAccessible::isActive() ? "on" : "off");
        return 1;
    }
    return 0;
}
