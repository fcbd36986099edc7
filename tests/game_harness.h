// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "announcer.h"
#include "end_program.h"
#include "innings_screens.h"
#include "message_box.h"
#include "result_screen.h"
#include "screens.h"
#include "scripted_draws.h"
#include "setup_screen.h"
#include "translations.h"

// The offscreen platform warns at every raise of a window; that says nothing about the
// game, so it is passed over and every other message goes on to QtTest.
inline void passOverRaiseWarnings() {
    static const QtMessageHandler qtTest = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()")) {
                qtTest(type, context, message);
            }
        });
}

// A whole game inside the test: the real screens, draws laid down by the test, every
// message box answered and recorded, every announcement to screen readers recorded
// (as "window: text"), and the end of the program recorded instead of leaving the test.
class Game {
public:
    Game() {
        passOverRaiseWarnings();
        previousBox_ = runtime::setMessageBoxHandler([this](const QString& prompt) {
            prompts << prompt;
            if (whileBoxOpen) {
                whileBoxOpen(prompt);
            }
        });
        previousEnd_ = runtime::setEndProgramHook([this] { ++programEnds; });
        previousAnnouncer_ = runtime::setAnnouncementHandler([this](QWidget* window,
                                                                    const QString& text) {
            announcements << (window ? window->objectName() : QStringLiteral("none")) + ": " + text;
        });
        // As start-up does, unless the test chose a language already.
        runtime::useDesktopLanguage();
        screens.start();
    }
    ~Game() {
        runtime::setMessageBoxHandler(std::move(previousBox_));
        runtime::setEndProgramHook(std::move(previousEnd_));
        runtime::setAnnouncementHandler(std::move(previousAnnouncer_));
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    screens::frmCMain& setup() { return screens.setup.use(); }
    screens::frmCMatch& firstInnings() { return screens.firstInnings.use(); }
    screens::frmCMatch2& chase() { return screens.chase.use(); }
    screens::frmCResult& result() { return screens.result.use(); }

    ScriptedDraws draws;
    QStringList prompts;
    QStringList announcements;
    std::function<void(const QString&)> whileBoxOpen;
    int programEnds = 0;
    screens::Screens screens{draws};

private:
    runtime::MessageBoxHandler previousBox_;
    runtime::EndProgramHook previousEnd_;
    runtime::AnnouncementHandler previousAnnouncer_;
};

// Makes the window the active one, as a player's click on it would, so that its keys
// and access keys reach it.
inline bool activate(QWidget* window) {
    window->activateWindow();
    QCoreApplication::processEvents();  // usually enough, and far quicker than a wait
    return QApplication::activeWindow() == window || QTest::qWaitForWindowActive(window);
}

// Presses a key in the window's focused control, as a player at the keyboard does.
inline bool pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    if (!activate(window)) {
        return false;
    }
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Plays one over on an innings screen by Enter, laying down its draws first.
inline bool playOver(Game& game, screens::InningsScreen& innings, int runs, int fate) {
    scriptOver(game.draws, innings.aggression(), runs, fate);
    return pressKey(&innings, Qt::Key_Return) && game.draws.queue.empty();
}

// The caption as the window system shows it (a window never shown yet gets its
// native window made for the asking).
inline QString shownCaption(QWidget* window) {
    window->winId();
    return window->windowHandle()->title();
}

// The style's description of a bar as it stands, to find its thumb, groove and arrows.
inline QStyleOptionSlider barOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return option;
}

// Runs `action`, which opens the game's real message box, and calls `whileOpen` with
// the box once it is up; `whileOpen` dismisses it. The recording handler of a Game is
// set aside meanwhile.
template <class Action, class WhileOpen>
void withRealMessageBox(Action action, WhileOpen whileOpen) {
    const runtime::MessageBoxHandler answering = runtime::setMessageBoxHandler({});
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            whileOpen(box);
        }
    });
    poll.start(10);
    action();
    runtime::setMessageBoxHandler(answering);
}
