// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clock_seeded_random.h"
#include "command_line.h"
#include "desktop_appearance.h"
#include "desktop_colours.h"
#include "first_paint.h"
#include "gtk_bridge.h"
#include "screens.h"
#include "setup_screen.h"
#include "startup_failure.h"
#include "translations.h"

namespace {

// What Qt says while it loads a platform. Without a display it would abort with a core
// dump and a page of advice; the player gets one sentence that says which display was
// tried and why it failed.
std::vector<std::string>& qtSaid() {
    static std::vector<std::string> messages;
    return messages;
}

void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    qtSaid().push_back(message.toStdString());
    if (type == QtFatalMsg) {
        const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
        const std::string wayland = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
        const std::string x = qEnvironmentVariable("DISPLAY").toStdString();
        std::fputs(app::displayFailure({platform, wayland, x}, qtSaid()).c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

// How long the first paint waits at most for the desktop to say how it looks.
constexpr int kFirstAnswerWait = 200;

}  // namespace

int main(int argc, char* argv[]) {
    // Asked and answered before any display is opened, so they work without one.
    const app::CommandLine commandLine = app::readCommandLine(argc, argv);
    switch (commandLine.request) {
        case app::Request::Help: {
            // Where the desktop speaks English, or a language the game lacks, it has no
            // help of its own, and the English is printed.
            QTranslator language;
            runtime::loadDesktopTranslation(language);
            std::fputs(app::helpText([&](const char* english) {
                           const QString text = language.translate("app::CommandLine", english);
                           return text.isEmpty() ? std::string(english) : text.toStdString();
                       }).c_str(),
                       stdout);
            return EXIT_SUCCESS;
        }
        case app::Request::Version:
            std::fputs(app::versionText().c_str(), stdout);
            return EXIT_SUCCESS;
        case app::Request::Refuse:
            std::fprintf(stderr, "%s\n", commandLine.problem.c_str());
            return 2;
        case app::Request::Play:
            break;
    }

    const QtMessageHandler qtMessages = qInstallMessageHandler(startupMessages);
    runtime::GtkBridgeOff gtkBridgeOff;
    QApplication app(argc, argv);
    gtkBridgeOff.restore();
    qInstallMessageHandler(qtMessages);
    qtSaid().clear();
    // Asked at once, and answered while the setup window is built.
    runtime::PortalAppearance appearance;
    // Ties the windows to the installed launcher, for its icon and name in task bars
    // (on Wayland, the app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillaby.Quillaby"));
    // The run ends when the setup window closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // The desktop's language, before any window is built in it.
    runtime::useDesktopLanguage();
    runtime::ClockSeededRandom draws;
    screens::Screens game(draws);
    game.setup.use();
    // The desktop's high contrast and dark style, in the first paint where the desktop
    // has answered by then (a running portal answers within a few milliseconds), and
    // followed from then on.
    appearance.awaitFirstAnswer(kFirstAnswerWait);
    const screens::DesktopColours colours(appearance);
    game.start();
    runtime::reportFirstPaintIfAsked(&game.setup.use());
    return QApplication::exec();
}
