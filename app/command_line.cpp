// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QtGlobal>
#include <array>
#include <string_view>

namespace app {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take, and whether
// each takes a value (the next argument, or after "="). Qt 4's other X11 options (-fn,
// -bg, -fg, -btn, -ncols, -cmap, -im, -inputstyle, …) are gone from Qt 6, which leaves
// them to the program: they are refused as unknown rather than silently doing nothing.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array kQtOptions = {
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"title", true},
    QtOption{"qwindowicon", true},
    QtOption{"icon", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"session", true},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"visual", true},
    QtOption{"reverse", false},
    QtOption{"testability", false},
    QtOption{"widgetcount", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"sync", false},
};

const QtOption* qtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

CommandLine refuse(std::string problem) {
    return {Request::Refuse, "quillaby: " + problem + " (see quillaby --help)"};
}

}  // namespace

CommandLine readCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            return {Request::Help, {}};
        }
        if (argument == "-v" || argument == "--version") {
            return {Request::Version, {}};
        }
        if (argument.size() < 2 || argument[0] != '-') {
            return refuse("unexpected argument '" + std::string(argument) + "'");
        }
        // Qt reads "-style fusion", "--style fusion" and "-style=fusion" alike.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueGiven = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const QtOption* option = qtOption(name);
        if (!option) {
            return refuse("unknown option '" + std::string(argument) + "'");
        }
        if (option->takesValue && !valueGiven && ++i >= argc) {
            return refuse("option '" + std::string(argument) + "' needs a value");
        }
    }
    return {};
}

std::string helpText(const Translate& translate) {
    // Each paragraph is translated whole; the options and keys themselves stay as typed.
    static const char* const kParagraphs[] = {
        //: --help, its first lines: how to start the game, and what it is.
        QT_TRANSLATE_NOOP("app::CommandLine",
                          "Usage: quillaby [OPTION]...\n"
                          "A limited-overs cricket match, one over per press.\n"),
        //: --help, the game's own options; keep the options and the columns as they are.
        QT_TRANSLATE_NOOP("app::CommandLine",
                          "  -h, --help       show this help and exit\n"
                          "  -v, --version    show the version and exit\n"),
        //: --help, on the toolkit's own options; keep the options and NAME as they are.
        QT_TRANSLATE_NOOP("app::CommandLine",
                          "Qt's options work too, such as -platform NAME (wayland, xcb) and -style "
                          "NAME.\n"),
        //: --help, the two keys of an innings window; S and R stay the same keys in every
        //: language. Keep each line under 80 columns.
        QT_TRANSLATE_NOOP("app::CommandLine",
                          "Keys in an innings window, for a screen reader:\n"
                          "  S                say the whole board: the total, wickets, overs and "
                          "rate;\n"
                          "                   in the chase also the target, runs needed and "
                          "overs left\n"
                          "  R                say the last announcement again\n"),
        //: --help, the last line; quillaby(6) is the manual page.
        QT_TRANSLATE_NOOP("app::CommandLine",
                          "The game reads and writes no files. See quillaby(6) for how to "
                          "play.\n"),
    };
    std::string text;
    for (const char* paragraph : kParagraphs) {
        if (!text.empty()) {
            text += '\n';
        }
        text += translate(paragraph);
    }
    return text;
}

std::string versionText() {
    return "quillaby " QUILLABY_VERSION "\n";
}

}  // namespace app
