// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory of the game against a bare Qt 6 Widgets window, on a real X
// server: from exec to the first paint of the window, and the peak resident memory at
// that moment. Runs the two alternately and prints medians and their ratio as rows of
// a Markdown table. Usage: startup GAME BARE [RUNS [LABEL]]; LABEL is added to the
// rows' names (scripts/bench runs it again with an accessibility bridge active).
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
bool measure(const char* program, const std::string& display, Run* run) {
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: startup GAME BARE [RUNS [LABEL]]\n", stderr);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    const char* label = argc > 4 ? argv[4] : "";
    std::string display;
    const pid_t server = startXServer(&display);
    if (server < 0) {
        std::fputs("startup: could not start Xvfb\n", stderr);
        return 1;
    }

    const char* programs[] = {argv[1], argv[2]};
    std::vector<double> times[2], memory[2];
    bool ok = true;
    Run run{};
    for (int warm = 0; warm < 2; ++warm) {  // fill the page cache for both
        ok &= measure(programs[0], display, &run) && measure(programs[1], display, &run);
    }
    for (int i = 0; i < runs && ok; ++i) {
        // Alternate, and alternate which goes first, so drift on a shared machine
        // falls on both alike.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            ok &= measure(programs[which], display, &run);
            times[which].push_back(run.milliseconds);
            memory[which].push_back(run.residentMiB);
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    if (!ok) {
        std::fputs("startup: a program did not report its first paint\n", stderr);
        return 1;
    }
    const double gameTime = median(times[0]), bareTime = median(times[1]);
    const double gameMemory = median(memory[0]), bareMemory = median(memory[1]);
    std::printf(
        "| Start-up, exec to first paint%s (median of %d) | %.1f ms | %.1f ms | %.2f | at most "
        "1.10 |\n",
        label, runs, gameTime, bareTime, gameTime / bareTime);
    std::printf(
        "| Peak resident memory, window shown%s (median of %d) | %.1f MiB | %.1f MiB | %.2f | at "
        "most 1.10 |\n",
        label, runs, gameMemory, bareMemory, gameMemory / bareMemory);
    return 0;
}
