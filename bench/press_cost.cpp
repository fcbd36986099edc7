// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press of "Next Ball" costs, against a bare window: a copy of the innings
// window's labels and its button (same places, fonts and frames), the button focused and
// the window's default, whose press writes the six figures of the board with the texts
// the game's own presses wrote. Both are pressed alike: Enter reaches the focused button
// as a key press, through the accessibility bridge where there is one (with a listener on
// the bus, the bridge first asks the bus whether a screen reader takes the key).
//
// For every press, three figures:
// - latency: from the Enter key until the board's new pixels are in the window's
//   backing store and handed to the window system;
// - the press's own latency: the same, from the moment the key reaches the button, so
//   without the bridge's question to the bus, which costs both windows alike;
// - processor time: the whole process's (all its threads), for the press and everything
//   it sets off (the repaint, the announcement, the bridge's messages).
// The two windows take turns in blocks of 20 presses, game, bare, bare, game (ABBA),
// each pressed while it is the active window; every 100 presses of each give a ratio of
// their own, and the spread of those ratios (10th to 90th percentile) says how steady the
// figure is. Prints rows of a Markdown table named after MODE.
//
// Usage: press_cost [PRESSES [MODE]]           the comparison, PRESSES per window
//        press_cost --only game|bare PRESSES   one window's presses alone
// Run it on the offscreen platform for a game without the accessibility bridge, or in a
// desktop session with an accessibility bus (tests/desktop_session.sh, xcb) for the
// bridge, with or without a listener on the bus (bench/with_listener.sh).
//
// Instructions per press, which callgrind counts the same on every run: run the
// comparison under valgrind --tool=callgrind and divide the inclusive counts of
// countedGamePress and countedBarePress (callgrind_annotate --inclusive=yes) by the
// presses; or count one window alone, --only, with --collect-atstart=no
// --toggle-collect='*countedGamePress*' (or Bare). --only plays the game's presses
// twice with the same draws, and counts the second time, so that the game draws the
// same texts as the bare window writes, with the same caches warm.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>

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

double microseconds(Clock::duration span) {
    return std::chrono::duration<double, std::micro>(span).count();
}

double percentile(std::vector<double> values, double part) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(part * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double median(const std::vector<double>& values) {
    return percentile(values, 0.5);
}

// The toolkit's floor: a window that looks like the innings window, whose focused
// default button writes the six figures of the board.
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
        button = new QPushButton(innings.cmdPrint->text(), this);
        button->setGeometry(innings.cmdPrint->geometry());
        button->setFont(innings.cmdPrint->font());
        button->setDefault(true);
        button->setFocus();
        connect(button, &QPushButton::clicked, this, [this] {
            const Texts& texts = script[next++ % script.size()];
            for (std::size_t i = 0; i < texts.size(); ++i) {
                figures_[i]->setText(texts[i]);
            }
        });
        resize(innings.size());
    }
    QPushButton* button = nullptr;
    std::vector<Texts> script{Texts{}};
    std::size_t next = 0;

private:
    std::array<QLabel*, 6> figures_{};
};

// The game's own clock-seeded draws, kept as they come, so that a block of presses can
// be played again with exactly the same draws: for counting instructions, the game then
// draws the same texts as the bare window replays, with the same caches warm. Replaying
// does the same work as drawing.
class ReplayableDraws final : public runtime::RandomSource {
public:
    void reseedFromClock() override { clock_.reseedFromClock(); }
    float draw() override {
        const float drawn = clock_.draw();
        if (replaying_) {
            return kept_[next_++ % kept_.size()];
        }
        kept_.push_back(drawn);
        return drawn;
    }
    void replay() {
        replaying_ = true;
        next_ = 0;
    }

private:
    runtime::ClockSeededRandom clock_;
    std::vector<float> kept_;
    std::size_t next_ = 0;
    bool replaying_ = false;
};

// Watches one press: when its key reaches the button, and when the window's backing
// store has been brought up to date after it (the window's UpdateRequest, handled here
// so that its end can be timed).
class PressWatch : public QObject {
public:
    void watch(QWidget* window, QWidget* button) {
        window_ = window;
        button_ = button;
        window->installEventFilter(this);
        button->installEventFilter(this);
    }
    void arm() { delivered = painted = released = false; }
    bool delivered = false, painted = false, released = false;
    Clock::time_point deliveredAt, paintedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress && !delivered) {
            delivered = true;
            deliveredAt = Clock::now();
        } else if (watched == button_ && event->type() == QEvent::KeyRelease) {
            released = true;
        } else if (watched == window_ && event->type() == QEvent::UpdateRequest && delivered &&
                   !painted) {
            static_cast<QObject*>(window_)->event(event);  // public as a QObject
            painted = true;
            paintedAt = Clock::now();
            return true;
        }
        return false;
    }

private:
    QWidget* window_ = nullptr;
    QWidget* button_ = nullptr;
};

// Runs the event loop until `done` holds, or a second has gone by.
template <class Done>
bool waitUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;  // so that a wait for events ends at the deadline
    wake.start(50);
    while (!done()) {
        if (waited.elapsed() > 1000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Press {
    double latency = 0;  // Enter to the board on screen
    double own = 0;      // the key at the button to the board on screen
    double cpu = 0;
};

// One press by Enter on the window's focused button, timed, with everything it sets off.
Press pressOnce(QWidget* button, PressWatch& watch) {
    watch.arm();
    Press press;
    const double cpu = processCpuMicroseconds();
    const Clock::time_point start = Clock::now();
    QTest::keyPress(button, Qt::Key_Return);
    if (!waitUntil([&] { return watch.painted; })) {
        std::fprintf(stderr, "press_cost: a press was never painted\n");
        std::exit(1);
    }
    press.latency = microseconds(watch.paintedAt - start);
    press.own = microseconds(watch.paintedAt - watch.deliveredAt);
    QTest::keyRelease(button, Qt::Key_Return);
    (void)waitUntil([&] { return watch.released; });
    QCoreApplication::processEvents();  // what the press set off after its paint
    press.cpu = processCpuMicroseconds() - cpu;
    return press;
}

struct Block {
    std::vector<double> latencies, owns;
    double cpu = 0;
    void add(const Press& press) {
        latencies.push_back(press.latency);
        owns.push_back(press.own);
        cpu += press.cpu;
    }
};

// The game and the bare window side by side, each pressed in blocks.
class Bench {
public:
    Bench() : game_(draws_) {
        runtime::setMessageBoxHandler([](const QString&) {});
        runtime::setEndProgramHook([] {});
        game_.start();
        setup_ = &game_.setup.use();
        setup_->cboO->setCurrentText(QStringLiteral("50"));
        setup_->cmdOK->click();
        bare_ = std::make_unique<BareBoard>(game_.firstInnings.use());
        bare_->show();
        bareWatch_.watch(bare_.get(), bare_->button);
        QTest::qWait(500);  // the bridge, where there is one, settles in
    }

    // A press of the game's Next Ball; a fresh first innings every 40 overs, so that it
    // never hands over (the cost of that is not a press's).
    Block gameBlock(int presses, bool counted = true) {
        Block block;
        written_.clear();
        for (int i = 0; i < presses; ++i) {
            screens::frmCMatch& innings = inningsReady();
            if (settled_) {
                (void)pressOnce(innings.cmdPrint, *gameWatch_);
            }
            block.add(counted ? countedGamePress(innings.cmdPrint, *gameWatch_)
                              : pressOnce(innings.cmdPrint, *gameWatch_));
            written_.push_back({innings.txtMain->text(), innings.lblS->text(), innings.lblM->text(),
                                innings.lblA->text(), innings.lblW1->text(),
                                innings.lblW2->text()});
        }
        bare_->script = written_;
        return block;
    }
    const std::vector<Texts>& written() const { return written_; }

    // One press of the game's Next Ball, in its active window, its texts kept for the
    // bare window to write. After the window has been made active or shown, one press
    // goes first, untimed.
    Press gamePress(bool timed = true) {
        screens::frmCMatch& innings = inningsReady();
        if (settled_) {
            (void)pressOnce(innings.cmdPrint, *gameWatch_);
            keepForTheBare(innings);
        }
        const Press press = timed ? countedGamePress(innings.cmdPrint, *gameWatch_)
                                  : pressOnce(innings.cmdPrint, *gameWatch_);
        keepForTheBare(innings);
        return press;
    }

    // One press of the bare window, in its active window, writing the game's texts in
    // the order the game wrote them, a hundred presses behind.
    Press barePress() {
        if (makeActive(bare_.get())) {
            (void)pressOnce(bare_->button, nextForTheBare());
        }
        return countedBarePress(bare_->button, nextForTheBare());
    }

    Block bareBlock(int presses) {
        Block block;
        if (makeActive(bare_.get())) {
            (void)pressOnce(bare_->button, bareWatch_);
        }
        for (int i = 0; i < presses; ++i) {
            block.add(countedBarePress(bare_->button, bareWatch_));
        }
        return block;
    }

private:
    void keepForTheBare(const screens::frmCMatch& innings) {
        toReplay_.push_back({innings.txtMain->text(), innings.lblS->text(), innings.lblM->text(),
                             innings.lblA->text(), innings.lblW1->text(), innings.lblW2->text()});
    }
    PressWatch& nextForTheBare() {
        bare_->script = {toReplay_.front()};
        bare_->next = 0;
        toReplay_.pop_front();
        return bareWatch_;
    }

    // Handles events for a while without letting the processor idle.
    static void spin(int milliseconds) {
        QElapsedTimer spun;
        spun.start();
        while (spun.elapsed() < milliseconds) {
            QCoreApplication::processEvents();
        }
    }

    // Makes the window the active one, and lets it settle: the repaint and the
    // accessibility events of its activation (or of its first showing) are no press's.
    // Says whether it had to. It waits without letting the processor idle, and the press
    // that follows, which still finds some of its caches cold, is pressed and not timed.
    // Either window is pressed while it is the active one: an inactive window's repaint
    // asks at each control whether its window is active, which costs a press more.
    static bool makeActive(QWidget* window) {
        if (window->isActiveWindow()) {
            return false;
        }
        window->activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!window->isActiveWindow() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
        }
        spin(20);
        return true;
    }

    screens::frmCMatch& inningsReady() {
        settled_ = false;
        if (overs_++ % 40 == 0) {
            settled_ = true;
            game_.firstInnings.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            setup_->cmdOK->click();
            screens::frmCMatch& innings = game_.firstInnings.use();
            (void)QTest::qWaitForWindowExposed(&innings);
            spin(20);
            gameWatch_ = std::make_unique<PressWatch>();
            gameWatch_->watch(&innings, innings.cmdPrint);
        }
        screens::frmCMatch& innings = game_.firstInnings.use();
        settled_ = makeActive(&innings) || settled_;
        return innings;
    }

    // Kept out of line, by these names, for callgrind; each counts its presses, so that
    // the two are never folded into one function.
    static Press __attribute__((noinline)) countedGamePress(QWidget* button, PressWatch& watch) {
        ++gamePresses;
        return pressOnce(button, watch);
    }
    static Press __attribute__((noinline)) countedBarePress(QWidget* button, PressWatch& watch) {
        ++barePresses;
        return pressOnce(button, watch);
    }

public:
    static inline long gamePresses = 0;
    static inline long barePresses = 0;

private:
public:
    ReplayableDraws draws_;

private:
    screens::Screens game_;
    screens::frmCMain* setup_ = nullptr;
    std::unique_ptr<BareBoard> bare_;
    PressWatch bareWatch_;
    std::unique_ptr<PressWatch> gameWatch_;
    std::vector<Texts> written_;
    std::deque<Texts> toReplay_;
    int overs_ = 0;
    bool settled_ = false;  // the game's window has just been shown or made active
};

void printRow(const char* figure, const QString& mode, std::size_t count, double game, double bare,
              const std::vector<double>& pairRatios) {
    const QByteArray name = mode.toUtf8();
    std::printf(
        "| %s, %s (%zu presses each) | %.1f us | %.1f us | %.3f (pairs %.3f to %.3f) | "
        "at most 1.05 |\n",
        figure, name.constData(), count, game, bare, game / bare, percentile(pairRatios, 0.1),
        percentile(pairRatios, 0.9));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // the offscreen raise() notices
    QApplication app(argc, argv);
    runtime::useDesktopLanguage();  // as start-up does

    if (argc > 3 && QByteArray(argv[1]) == "--only") {
        const bool game = QByteArray(argv[2]) == "game";
        const int presses = (std::atoi(argv[3]) + 39) / 40 * 40;  // whole innings of 40
        Bench bench;
        // Both are counted after the same presses of the game, uncounted: the bare window
        // replays what they wrote, and the game plays them again with the same draws.
        bench.gameBlock(presses, false);
        if (game) {
            const std::vector<Texts> first = bench.written();
            bench.draws_.replay();
            bench.gameBlock(presses);
            if (bench.written() != first) {
                std::fprintf(stderr, "press_cost: the game's presses played again differ\n");
                return 1;
            }
        } else {
            bench.bareBlock(presses);
        }
        return 0;
    }

    const int presses = argc > 1 ? std::atoi(argv[1]) : 4000;
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("no bridge");
    Bench bench;
    // The windows take turns in blocks of 20 presses, game, bare, bare, game (ABBA), so
    // that a slow spell of the machine weighs on both alike; every five pairs of blocks
    // (100 presses of each) give a ratio of their own.
    constexpr int kBlock = 20;
    constexpr int kRound = 100;
    for (int i = 0; i < kRound; ++i) {  // the game warmed up, and the bare window behind it
        (void)bench.gamePress(false);
    }
    Block game, bare;
    std::vector<double> latencyRatios, ownRatios, cpuRatios;
    int pair = 0;
    for (int round = 0; round * kRound < presses; ++round) {
        Block ours, theirs;
        for (int block = 0; block < kRound / kBlock; ++block, ++pair) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool gameTurn = (turn == 0) == (pair % 2 == 0);
                for (int i = 0; i < kBlock; ++i) {
                    if (gameTurn) {
                        ours.add(bench.gamePress());
                    } else {
                        theirs.add(bench.barePress());
                    }
                }
            }
        }
        latencyRatios.push_back(median(ours.latencies) / median(theirs.latencies));
        ownRatios.push_back(median(ours.owns) / median(theirs.owns));
        cpuRatios.push_back(ours.cpu / theirs.cpu);
        for (auto [all, one] : {std::pair{&game, &ours}, std::pair{&bare, &theirs}}) {
            all->latencies.insert(all->latencies.end(), one->latencies.begin(),
                                  one->latencies.end());
            all->owns.insert(all->owns.end(), one->owns.begin(), one->owns.end());
            all->cpu += one->cpu;
        }
    }
    const std::size_t count = game.latencies.size();
    printRow("A press, Enter to the board painted (median)", mode, count, median(game.latencies),
             median(bare.latencies), latencyRatios);
    printRow("A press, its key at the button to the board painted (median)", mode, count,
             median(game.owns), median(bare.owns), ownRatios);
    printRow("A press, processor time (mean)", mode, count, game.cpu / double(count),
             bare.cpu / double(count), cpuRatios);
    if (QAccessible::isActive() != (mode != QLatin1String("no bridge"))) {
        std::fprintf(stderr, "press_cost: the accessibility bridge is %s, not as the mode says\n",
                     QAccessible::isActive() ? "on" : "off");
        return 1;
    }
    return 0;
}
