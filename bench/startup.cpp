// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory of the game against a bare Qt 6 Widgets window showing the same
// texts, on a real X server: from exec to the first paint of the window, and the peak
// resident memory at that moment, in each of the game's languages. Each round runs
// every language's pair once, the game first in one round and the bare window first in
// the next (ABBA), so that drift on a shared machine falls on both alike; a round's
// ratio is its game's time over its bare window's. Prints one row of a Markdown table
// a language: the medians, the median ratio and its spread over the rounds (the middle
// half of them, and the lowest to the highest).
// Usage: startup GAME BARE [RUNS [LABEL [LANGUAGE...]]]; LABEL is added to the rows'
// names (scripts/bench runs it again with an accessibility bridge active), and without
// languages it runs English and every translation.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds;
    double residentMiB;
};

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Starts Xvfb on the first free display; gives its process id and display name.
pid_t startXServer(std::string* display) {
    for (int number = 90; number < 200; ++number) {
        char lock[64], socket[64], name[16];
        std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", number);
        std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
        std::snprintf(name, sizeof name, ":%d", number);
        if (exists(lock)) {
            continue;
        }
        *display = name;
        const pid_t server = fork();
        if (server == 0) {
            if (!freopen("/dev/null", "w", stderr)) {
                _exit(127);
            }
            execlp("Xvfb", "Xvfb", display->c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int wait = 0; wait < 1000 && !exists(socket); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (exists(socket)) {
            return server;
        }
        kill(server, SIGTERM);
    }
    return -1;
}

// Runs the program until it reports its first paint and stops.
bool measure(const char* program, const std::string& display, const std::string& language,
             Run* run) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (!freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QUILLABY_REPORT_FIRST_PAINT", "1", 1);
        // The desktop's language as gettext reads it: LANGUAGE counts under any locale
        // but C.
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LANGUAGE", language.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string said;
    char buffer[64];
    ssize_t got;
    while (said.find('\n') == std::string::npos &&
           (got = read(output[0], buffer, sizeof buffer)) > 0) {
        said.append(buffer, std::size_t(got));
    }
    const Clock::time_point painted = Clock::now();
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run->milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    run->residentMiB = usage.ru_maxrss / 1024.0;
    return said == "first paint\n" && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The value below which `share` of the values lie, between the nearest two.
double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double place = share * double(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (place - double(below)) * (values[above] - values[below]);
}

double median(const std::vector<double>& values) {
    return quantile(values, 0.5);
}

struct Language {
    std::string code;
    std::vector<double> times[2], memory[2], ratios;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: startup GAME BARE [RUNS [LABEL [LANGUAGE...]]]\n", stderr);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    const char* label = argc > 4 ? argv[4] : "";
    std::vector<Language> languages;
    for (int i = 5; i < argc; ++i) {
        languages.push_back({argv[i], {}, {}, {}});
    }
    if (languages.empty()) {
        std::istringstream every("en " QUILLABY_LANGUAGES);
        for (std::string code; every >> code;) {
            languages.push_back({code, {}, {}, {}});
        }
    }
    std::string display;
    const pid_t server = startXServer(&display);
    if (server < 0) {
        std::fputs("startup: could not start Xvfb\n", stderr);
        return 1;
    }

    const char* programs[] = {argv[1], argv[2]};
    bool ok = true;
    Run run{};
    for (const Language& language : languages) {  // fill the page cache for both
        ok &= measure(programs[0], display, language.code, &run) &&
              measure(programs[1], display, language.code, &run);
    }
    for (int round = 0; round < runs && ok; ++round) {
        for (Language& language : languages) {
            double taken[2] = {};
            for (int k = 0; k < 2 && ok; ++k) {
                const int which = (round + k) % 2;
                ok &= measure(programs[which], display, language.code, &run);
                taken[which] = run.milliseconds;
                language.times[which].push_back(run.milliseconds);
                language.memory[which].push_back(run.residentMiB);
            }
            language.ratios.push_back(taken[0] / taken[1]);
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    if (!ok) {
        std::fputs("startup: a program did not report its first paint\n", stderr);
        return 1;
    }
    for (const Language& language : languages) {
        const std::vector<double>& ratios = language.ratios;
        const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf(
            "| Start-up, exec to first paint, %s%s (median of %d) | %.1f ms | %.1f ms | %.3f "
            "(middle half %.3f-%.3f, all %.3f-%.3f) | at most 1.05 |\n",
            language.code.c_str(), label, runs, median(language.times[0]),
            median(language.times[1]), median(ratios), quantile(ratios, 0.25),
            quantile(ratios, 0.75), *lowest, *highest);
    }
    for (const Language& language : languages) {
        const double game = median(language.memory[0]), bare = median(language.memory[1]);
        std::printf(
            "| Peak resident memory, window shown, %s%s (median of %d) | %.1f MiB | %.1f MiB | "
            "%.2f | at most 1.10 |\n",
            language.code.c_str(), label, runs, game, bare, game / bare);
    }
    return 0;
}
