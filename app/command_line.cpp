// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <array>
#include <string_view>

namespace app {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take, and whether
// each takes a value (the next argument, or after "=").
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
    QtOption{"reverse", false},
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

std::string helpText() {
    return "Usage: quillaby [OPTION]...\n"
           "A limited-overs cricket match, one over per press.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "\n"
           "Qt's own options work too, such as -platform NAME (wayland, xcb) and -style NAME.\n"
           "The game reads and writes no files. See quillaby(6) for how to play.\n";
}

std::string versionText() {
    return "quillaby " QUILLABY_VERSION "\n";
}

}  // namespace app
