// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

// What the command line asks for. The game has two options of its own; Qt's own
// options (-platform NAME, -style NAME, …) are left for Qt to take.
namespace app {

enum class Request { Play, Help, Version, Refuse };

struct CommandLine {
    Request request = Request::Play;
    std::string problem;  // with Refuse: the one line that says why
};

CommandLine readCommandLine(int argc, char* argv[]);

// The texts --help and --version print; --help in the desktop's language, through
// `translate`, which gives an English paragraph in that language.
using Translate = std::function<std::string(const char* english)>;
std::string helpText(const Translate& translate = [](const char* english) {
    return std::string(english);
});
std::string versionText();

}  // namespace app
