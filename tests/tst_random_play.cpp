// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random games through the real widgets, checked after every action against a
// reference model written from the rules. Each sequence of actions comes from its own
// seed; a failure prints it, and
//   QUILLABY_SEED=<seed> QUILLABY_SEQUENCES=1 tst_random_play
// replays that sequence alone. QUILLABY_SEQUENCES=<n> plays a longer soak; CTest
// splits the default thousand over shards (QUILLABY_SHARD of QUILLABY_SHARDS).
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <memory>
#include <random>

#include "game_harness.h"
#include "game_model.h"

namespace {

constexpr unsigned kDefaultSeed = 20261224;
constexpr int kDefaultSequences = 1000;
constexpr int kMostActions = 300;

const QStringList kOversChoices = {"10", "20", "30", "40", "50", "5"};

const QStringList& hardNames() {
    static const QStringList names = {
        "India",
        "Nepal",
        "",
        " ",
        QString(5000, QChar('W')),
        QString::fromUtf8("\u0627\u0644\u0647\u0646\u062f"),                 // Arabic
        QString::fromUtf8("\u05d9\u05e9\u05e8\u05d0\u05dc"),                 // Hebrew
        QString::fromUtf8("\U0001F3CF e\u0301\u0308 \U0001F1EE\U0001F1F3"),  // emoji, marks
        "<b>x</b>",
        "<img src=x>",
        "&",
        "&&",
        "%1 %n %s",
        "\t",
        "[*]"};
    return names;
}

// How a button is pressed: each way a player has.
enum class Press { Click, Return, Enter, Space, AccessKey };

class RandomGame {
public:
    explicit RandomGame(unsigned seed) : random_(seed) {}

    // Plays up to `actions` actions; gives the first difference from the model, if any.
    QString play(int actions) {
        for (int step = 0; step < actions && model_.running; ++step) {
            const QString action = act();
            log_ << QStringLiteral("%1: %2").arg(step).arg(action);
            if (const QString difference = compare(); !difference.isEmpty()) {
                return difference;
            }
        }
        return {};
    }

    QStringList lastActions(int count) const { return log_.mid(qMax(0, log_.size() - count)); }
    int promptsSeen() const { return int(model_.prompts.size()); }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    Press anyPress() {
        // Access keys click after a 100 ms animation, so they come up less often.
        if (chance(0.01)) {
            return Press::AccessKey;
        }
        return static_cast<Press>(pick(4));
    }

    QString press(QWidget* window, QPushButton* button, Qt::Key accessKey, Press how) {
        switch (how) {
            case Press::Click:
                QTest::mouseClick(button, Qt::LeftButton);
                return QStringLiteral("click");
            case Press::Return:
            case Press::Enter:
                activate(window);
                QTest::keyClick(QApplication::focusWidget(),
                                how == Press::Return ? Qt::Key_Return : Qt::Key_Enter);
                return how == Press::Return ? QStringLiteral("Return") : QStringLiteral("Enter");
            case Press::Space:
                activate(window);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
                return QStringLiteral("Space");
            case Press::AccessKey:
                activate(window);
                QTest::keyClick(QApplication::focusWidget(), accessKey, Qt::AltModifier);
                if (!QTest::qWaitFor([button] { return !button->isDown(); }, 1000)) {
                    return QStringLiteral("Alt+key, never clicked");
                }
                return QStringLiteral("Alt+key");
        }
        return {};
    }

    std::vector<screens::InningsScreen*> shownInnings() {
        std::vector<screens::InningsScreen*> shown;
        if (auto* first = game_.screens.firstInnings.ifExists(); first && first->isVisible()) {
            shown.push_back(first);
        }
        if (auto* chase = game_.screens.chase.ifExists(); chase && chase->isVisible()) {
            shown.push_back(chase);
        }
        return shown;
    }

    model::Innings& modelOf(screens::InningsScreen* innings) {
        return innings == game_.screens.firstInnings.ifExists() ? model_.first : model_.chase;
    }

    QString act() {
        const std::vector<screens::InningsScreen*> innings = shownInnings();
        screens::frmCResult* result = game_.screens.result.ifExists();
        const bool resultShown = result && result->isVisible();
        screens::frmCMain& setup = game_.setup();

        const int roll = pick(100);
        if (!innings.empty() && roll < 60) {
            screens::InningsScreen* screen = innings[pick(int(innings.size()))];
            model::Innings& m = modelOf(screen);
            const model::Level level = model::level(m.aggression);
            const int runs = level.lowestRuns + pick(level.highestRuns - level.lowestRuns + 1);
            const int fate = 1 + pick(level.fates);
            // The draws come from the model's own table of the levels, so a wrong table
            // in the rules shows as a wrong over rather than being followed.
            game_.draws.script(
                {uFor(runs, level.lowestRuns, level.highestRuns - level.lowestRuns + 1),
                 uFor(fate, 1, level.fates)});
            const QString how = press(screen, screen->cmdPrint, Qt::Key_N, anyPress());
            if (&m == &model_.first) {
                model_.pressFirst(runs, fate);
            } else {
                model_.pressChase(runs, fate);
            }
            return QStringLiteral("Next Ball on %1 by %2 (runs %3, fate %4)")
                .arg(screen->objectName(), how)
                .arg(runs)
                .arg(fate);
        }
        if (!innings.empty() && roll < 68) {
            screens::InningsScreen* screen = innings[pick(int(innings.size()))];
            model::Innings& m = modelOf(screen);
            const bool up = chance(0.6);
            screen->hsc1->setFocus();
            QTest::keyClick(screen->hsc1, up ? Qt::Key_Right : Qt::Key_Left);
            m.aggression = qBound(1, m.aggression + (up ? 1 : -1), 3);
            return QStringLiteral("aggression %1 on %2")
                .arg(up ? "up" : "down", screen->objectName());
        }
        if (resultShown && roll < 80) {
            const QString how = press(result, result->cmdNew, Qt::Key_N, anyPress());
            model_.newMatch();
            return "New Match by " + how;
        }
        if (roll < 86) {
            const QString how = press(&setup, setup.cmdOK, Qt::Key_S, anyPress());
            model_.start();
            return "Start by " + how;
        }
        if (roll < 91) {
            // Short innings most of the time, so that matches run to their end.
            const int choice = chance(0.7) ? 5 : pick(int(kOversChoices.size()));
            setup.cboO->setCurrentIndex(choice);
            model_.oversChoice = kOversChoices[choice].toInt();
            return "overs " + kOversChoices[choice];
        }
        if (roll < 96) {
            const QString& name = hardNames()[pick(int(hardNames().size()))];
            const bool first = chance(0.5);
            (first ? setup.cbot1 : setup.Cbot2)->setEditText(name);
            (first ? model_.side1 : model_.side2) = name;
            return QStringLiteral("Team %1 named %2 characters")
                .arg(first ? 1 : 2)
                .arg(name.size());
        }
        return closeSomething(innings, resultShown ? result : nullptr);
    }

    QString closeSomething(const std::vector<screens::InningsScreen*>& innings,
                           screens::frmCResult* result) {
        if (chance(0.05)) {
            game_.setup().close();
            model_.closeSetup();
            return QStringLiteral("close the setup window");
        }
        if (result && chance(0.5)) {
            result->close();
            model_.closeResult();
            return QStringLiteral("close the result window");
        }
        if (innings.empty()) {
            return QStringLiteral("nothing to close");
        }
        screens::InningsScreen* screen = innings[pick(int(innings.size()))];
        const bool first = &modelOf(screen) == &model_.first;
        screen->close();
        first ? model_.closeFirst() : model_.closeChase();
        return "close " + screen->objectName();
    }

    template <class Screen>
    static QString state(const screens::ScreenSlot<Screen>& slot) {
        return !slot.exists() ? "absent" : slot.ifExists()->isVisible() ? "shown" : "hidden";
    }
    static QString state(bool exists, bool shown) {
        return !exists ? "absent" : shown ? "shown" : "hidden";
    }

    static QStringList board(screens::InningsScreen* screen) {
        return {shownCaption(screen),
                screen->txtMain->text(),
                screen->lblS->text(),
                screen->lblM->text(),
                screen->lblA->text(),
                screen->lblW1->text(),
                QString::number(screen->hsc1->value())};
    }
    static QStringList board(const model::Innings& m) {
        return {m.caption,
                m.display,
                model::text(m.total),
                model::text(m.overs),
                model::text(m.runsPerOver),
                model::text(m.wickets),
                QString::number(m.aggression)};
    }

    QString compare() {
        QString differences;
        auto expect = [&](const QString& what, const auto& actual, const auto& expected) {
            if (!(actual == expected)) {
                QDebug(&differences)
                    << what << "is" << actual << "but the model says" << expected << "\n";
            }
        };
        const screens::Screens& s = game_.screens;
        expect("prompts", game_.prompts, model_.prompts);
        expect("program ends", game_.programEnds, model_.running ? 0 : 1);
        expect("draws left", int(game_.draws.queue.size()), 0);
        expect("first innings", state(s.firstInnings),
               state(model_.first.exists, model_.first.shown));
        expect("chase", state(s.chase), state(model_.chase.exists, model_.chase.shown));
        expect("result", state(s.result), state(model_.resultExists, model_.resultShown));
        if (model_.running) {
            expect("setup", state(s.setup), QStringLiteral("shown"));
        }
        if (auto* first = s.firstInnings.ifExists(); first && model_.first.exists) {
            expect("first innings board", board(first), board(model_.first));
        }
        if (auto* chase = s.chase.ifExists(); chase && model_.chase.exists) {
            expect("chase board", board(chase), board(model_.chase));
            expect("batting first", chase->lblT1S->text(), model_.chase.battingFirst);
            expect("target", chase->lblT2S->text(), model_.chase.target);
        }
        if (auto* result = s.result.ifExists(); result && model_.resultExists) {
            expect("sentence", result->lblResult->text(), model_.sentence);
        }
        return differences;
    }

    std::mt19937 random_;
    Game game_;
    model::Game model_;
    QStringList log_;
};

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class RandomPlay : public QObject {
    Q_OBJECT
private slots:
    void gamesMatchTheModel();
};

void RandomPlay::gamesMatchTheModel() {
    const unsigned seed = unsigned(environmentNumber("QUILLABY_SEED", int(kDefaultSeed)));
    const int sequences = environmentNumber("QUILLABY_SEQUENCES", kDefaultSequences);
    const int shards = qMax(1, environmentNumber("QUILLABY_SHARDS", 1));
    const int shard = environmentNumber("QUILLABY_SHARD", 0);
    int played = 0;
    int prompts = 0;
    for (int k = shard; k < sequences; k += shards) {
        const unsigned sequenceSeed = seed + unsigned(k);
        std::mt19937 lengths(sequenceSeed);
        const int actions = 1 + int(lengths() % kMostActions);
        RandomGame game(sequenceSeed);
        const QString difference = game.play(actions);
        if (!difference.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("sequence seed %1 (replay: QUILLABY_SEED=%1 "
                                            "QUILLABY_SEQUENCES=1)\nlast actions:\n  %2\n%3")
                                 .arg(sequenceSeed)
                                 .arg(game.lastActions(12).join("\n  "), difference)));
        }
        ++played;
        prompts += game.promptsSeen();
    }
    qInfo("%d sequences matched the model; the chases among them ended %d times", played, prompts);
    QVERIFY(played > 0);
}

QTEST_MAIN(RandomPlay)
#include "tst_random_play.moc"
