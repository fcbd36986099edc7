// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's process meets the desktop: its command line, how it says that no
// display could be opened (and which, and why), its windows on a real Wayland
// compositor (weston, headless, started by the test), and how it ends: when the setup
// window closes, and on a run-time error.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

// A socket bound to the Unix address `name` (in the abstract namespace, where the name
// follows a zero byte, or as a file), or -1 where the address is taken.
int bound(const QByteArray& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (start + static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) {
        return -1;
    }
    std::memcpy(address.sun_path + start, name.constData(), static_cast<std::size_t>(name.size()));
    const int held = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               static_cast<std::size_t>(name.size()));
    if (held >= 0 && ::bind(held, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return held;
    }
    if (held >= 0) {
        ::close(held);
    }
    return -1;
}

// An X display number held as an X server holds its own: by its lock file and by both
// its sockets, the abstract @/tmp/.X11-unix/XN and the file /tmp/.X11-unix/XN, bound
// but not listening. An X server started meanwhile cannot take the number (a lock file
// alone does not stop one in another process namespace, which sees the lock's process
// as gone), and a client is refused at once: nothing answers on the display.
class DeadDisplay {
public:
    DeadDisplay() = default;
    DeadDisplay(const DeadDisplay&) = delete;
    DeadDisplay& operator=(const DeadDisplay&) = delete;
    ~DeadDisplay() { release(); }

    // Holds the first number from `first` up that is free; its name (":N").
    QString hold(int first) {
        for (int number = first; number < first + 1000; ++number) {
            const QByteArray path = QByteArray("/tmp/.X11-unix/X") + QByteArray::number(number);
            lock_.setFileName(QStringLiteral("/tmp/.X%1-lock").arg(number));
            if (QFile::exists(path) || lock_.exists()) {
                continue;  // served, or left by a server that ended
            }
            abstract_ = bound(path, true);
            file_ = abstract_ < 0 ? -1 : bound(path, false);
            if (file_ >= 0) {
                path_ = path;
                locked_ = lock_.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            }
            if (locked_) {
                lock_.write(
                    QByteArray::number(QCoreApplication::applicationPid()).rightJustified(10) +
                    '\n');
                lock_.close();
                return QStringLiteral(":%1").arg(number);
            }
            release();
        }
        return {};
    }

private:
    void release() {
        if (abstract_ >= 0) {
            ::close(abstract_);
        }
        if (file_ >= 0) {
            ::close(file_);
            ::unlink(path_.constData());
        }
        if (locked_) {
            lock_.remove();
        }
        abstract_ = file_ = -1;
        path_.clear();
        locked_ = false;
    }

    int abstract_ = -1, file_ = -1;
    QByteArray path_;  // the socket's file, once bound
    QFile lock_;
    bool locked_ = false;  // the lock file is this one's own
};

bool waitForFile(const QString& path) {
    for (int i = 0; i < 100 && !QFile::exists(path); ++i) {
        QTest::qWait(100);
    }
    return QFile::exists(path);
}

void stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

class Program : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandLine_data();
    void commandLine();
    void desktopLanguage_data();
    void desktopLanguage();
    void withoutADisplay_data();
    void withoutADisplay();
    void nativeOnWayland();
    void ending_data();
    void ending();

private:
    QProcessEnvironment desktop(const QStringList& variables) const;

    QTemporaryDir runtime_;    // XDG_RUNTIME_DIR, where weston puts its socket
    QTemporaryDir noWayland_;  // the game as a system without qt6-wayland has it
    QProcess weston_, xServer_;
    QString liveX_, deadX_;
    DeadDisplay dead_;  // holds the dead display's number
    const QString wayland_ = QStringLiteral("quillaby-test");
};

void Program::initTestCase() {
    QVERIFY(runtime_.isValid() && noWayland_.isValid());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // weston with its headless back end and software rendering: no GPU, no seat.
    QProcessEnvironment westonEnv = QProcessEnvironment::systemEnvironment();
    westonEnv.insert("XDG_RUNTIME_DIR", runtime_.path());
    weston_.setProcessEnvironment(westonEnv);
    weston_.setStandardErrorFile(runtime_.filePath("weston.log"));
    weston_.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--idle-time=0",
                             "--no-config", "--socket=" + wayland_});
    QVERIFY2(weston_.waitForStarted() && waitForFile(runtime_.filePath(wayland_)),
             qPrintable("weston (the Wayland compositor) did not come up; its log: " +
                        runtime_.filePath("weston.log")));

    // The X server takes the first display number free and says which, so that an X
    // server another test starts at the same moment never reaches for the same one.
    xServer_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QVERIFY2(xServer_.waitForStarted(), "Xvfb (the X server) did not start");
    for (int i = 0; i < 100 && !xServer_.canReadLine(); ++i) {
        xServer_.waitForReadyRead(100);
    }
    bool number = false;
    const int live = xServer_.readLine().trimmed().toInt(&number);
    QVERIFY2(number && waitForFile(QStringLiteral("/tmp/.X11-unix/X%1").arg(live)),
             "Xvfb (the X server) did not come up");
    liveX_ = QStringLiteral(":%1").arg(live);
    // The dead display's number is held by its sockets, as an X server holds it: an X
    // server another test starts meanwhile takes another.
    deadX_ = dead_.hold(live + 1);
    QVERIFY2(!deadX_.isEmpty(), "no X display number was free to hold as a dead display");

    // Every plugin Qt has but the Wayland platform plugins, which qt6-wayland installs.
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QDir copy(noWayland_.path());
    QVERIFY(copy.mkpath("plugins/platforms"));
    for (const QString& kind : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (kind != "platforms") {
            QVERIFY(QFile::link(plugins.filePath(kind), copy.filePath("plugins/" + kind)));
        }
    }
    for (const QString& platform : QDir(plugins.filePath("platforms")).entryList(QDir::Files)) {
        if (!platform.contains("wayland")) {
            QVERIFY(QFile::link(plugins.filePath("platforms/" + platform),
                                copy.filePath("plugins/platforms/" + platform)));
        }
    }
    QVERIFY(QFile::copy(QStringLiteral(QUILLABY_BINARY), copy.filePath("quillaby")));
    QFile::setPermissions(copy.filePath("quillaby"), QFile::ReadOwner | QFile::ExeOwner);
    QFile conf(copy.filePath("qt.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins=" + copy.filePath("plugins").toUtf8() + "\n");
}

void Program::cleanupTestCase() {
    stop(weston_);
    stop(xServer_);
}

// The environment of a desktop session with just the given variables ("NAME=value",
// with $LIVE_X, $DEAD_X and $WAYLAND standing for the test's displays).
QProcessEnvironment Program::desktop(const QStringList& variables) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    for (QString variable : variables) {
        variable.replace("$LIVE_X", liveX_)
            .replace("$DEAD_X", deadX_)
            .replace("$WAYLAND", wayland_);
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    return env;
}

// clang-format off
void Program::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    const QString version = QStringLiteral("quillaby " QUILLABY_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("after Qt's own options") << QStringList{"-platform", "xcb", "-style=fusion", "--version"}
                                            << 0 << version << "";
    QTest::newRow("--style with its value apart") << QStringList{"--style", "fusion", "--version"}
                                                  << 0 << version << "";
    // A Qt option that takes no value leaves the next argument to the game.
    QTest::newRow("a value-less Qt option") << QStringList{"-reverse", "--version"}
                                            << 0 << version << "";
    // Every option Qt and its X11 platform take with a value, the value apart: the value
    // is not an argument of the game's.
    for (const char* option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                               "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title",
                               "-qwindowicon", "-icon", "-style", "-stylesheet", "-session",
                               "-display", "-name", "-visual", "-qmljsdebugger"}) {
        QTest::addRow("%s with its value", option) << QStringList{option, "640x480", "--version"}
                                                   << 0 << version << "";
    }
    for (const char* option : {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync",
                               "-testability"}) {
        QTest::addRow("%s, which takes no value", option) << QStringList{option, "--version"}
                                                          << 0 << version << "";
    }
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "usage" << "";
    // Its paragraphs each with a blank line before the next, exactly.
    QTest::newRow("--help, line by line") << QStringList{"--help"} << 0
        << "Usage: quillaby [OPTION]...\n"
           "A limited-overs cricket match, one over per press.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "\n"
           "Qt's options work too, such as -platform NAME (wayland, xcb) and -style NAME.\n"
           "\n"
           "Keys in an innings window, for a screen reader:\n"
           "  S                say the whole board: the total, wickets, overs and rate;\n"
           "                   in the chase also the target, runs needed and overs left\n"
           "  R                say the last announcement again\n"
           "\n"
           "The game reads and writes no files. See quillaby(6) for how to play.\n"
        << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "usage" << "";
    QTest::newRow("an unknown option") << QStringList{"--overs=20"} << 2 << ""
        << "quillaby: unknown option '--overs=20' (see quillaby --help)\n";
    QTest::newRow("an argument") << QStringList{"India"} << 2 << ""
        << "quillaby: unexpected argument 'India' (see quillaby --help)\n";
    QTest::newRow("a Qt option without its value") << QStringList{"-style"} << 2 << ""
        << "quillaby: option '-style' needs a value (see quillaby --help)\n";
    QTest::newRow("an X11 option Qt 6 no longer takes") << QStringList{"-fn", "fixed", "--version"}
        << 2 << "" << "quillaby: unknown option '-fn' (see quillaby --help)\n";
}
// clang-format on

// Answered without a display, and without opening a window where there is one.
void Program::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    for (const QStringList& session : {QStringList{}, QStringList{"DISPLAY=$LIVE_X"}}) {
        QProcess game;
        game.setProcessEnvironment(
            desktop(QStringList(session) << "QUILLABY_REPORT_FIRST_PAINT=1"));
        game.start(QStringLiteral(QUILLABY_BINARY), arguments);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), exitCode);
        const QString said = QString::fromLocal8Bit(game.readAllStandardOutput());
        if (output == "usage") {
            QVERIFY2(said.startsWith("Usage: quillaby [OPTION]...\n") && said.contains("--version"),
                     qPrintable(said));
            for (const QString& line : said.split('\n')) {
                QVERIFY2(line.size() < 80, qPrintable("a help line too wide: " + line));
            }
        } else {
            QCOMPARE(said, output);  // never "first paint": no window opened
        }
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), errors);
    }
}

// clang-format off
void Program::desktopLanguage_data() {
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("helpStart");
    const QString english = QStringLiteral("Usage: quillaby [OPTION]...");
    const QString hindi = QStringLiteral("उपयोग: quillaby");
    const QString hindiRuns = QStringLiteral("hi, left to right: Quillaby - भारत की पारी");
    // The first language the game has, of those LANGUAGE lists, in its own direction.
    QTest::newRow("LANGUAGE=fr:hi") << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr:hi"}
                                    << hindiRuns << hindi;
    QTest::newRow("LANGUAGE=ar:hi, not mirrored") << QStringList{"LANG=C.UTF-8", "LANGUAGE=ar:hi"}
                                                  << hindiRuns << hindi;
    QTest::newRow("LANGUAGE=xx:ur, mirrored")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=xx:ur"}
        << QStringLiteral("ur, right to left: Quillaby - بھارت کی اننگز")
        << QStringLiteral("استعمال: quillaby");
    QTest::newRow("LANGUAGE=en:hi") << QStringList{"LANG=C.UTF-8", "LANGUAGE=en:hi"}
        << QStringLiteral("en, left to right: Quillaby - India's Innings") << english;
    QTest::newRow("LANG alone") << QStringList{"LANG=hi_IN.UTF-8"} << hindiRuns << hindi;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=ur_PK.UTF-8", "LC_ALL=hi_IN.UTF-8"}
                                      << hindiRuns << hindi;
    // Under the C locale, as gettext reads it, LANGUAGE does not count.
    const QString englishRuns = QStringLiteral("en, left to right: Quillaby - India's Innings");
    QTest::newRow("LC_ALL=C LANGUAGE=hi") << QStringList{"LC_ALL=C", "LANGUAGE=hi"}
                                          << englishRuns << english;
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LC_ALL=C", "LANG=hi_IN.UTF-8", "LANGUAGE=hi"}
                                        << englishRuns << english;
    QTest::newRow("LANG=POSIX LANGUAGE=hi") << QStringList{"LANG=POSIX", "LANGUAGE=hi"}
                                            << englishRuns << english;
    QTest::newRow("LC_MESSAGES=C LANGUAGE=ur")
        << QStringList{"LC_MESSAGES=C", "LANG=hi_IN.UTF-8", "LANGUAGE=ur"} << englishRuns << english;
    QTest::newRow("no locale set, LANGUAGE=hi") << QStringList{"LANGUAGE=hi"} << englishRuns
                                                << english;
    QTest::newRow("LC_ALL=C.UTF-8 LANGUAGE=hi") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=hi"}
                                                << hindiRuns << hindi;
}
// clang-format on

// The language the game speaks, chosen at start-up from the desktop's locale variables:
// in the windows (with their direction) and in --help.
void Program::desktopLanguage() {
    QFETCH(QStringList, locale);
    QFETCH(QString, spoken);
    QFETCH(QString, helpStart);
    QProcessEnvironment env = desktop({"QT_QPA_PLATFORM=offscreen"});
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : locale) {
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(QUILLABY_PROBE), {"language"});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    const QString said = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(said.section('\n', 0, 0), spoken);

    QProcess help;
    help.setProcessEnvironment(env);
    help.start(QStringLiteral(QUILLABY_BINARY), {"--help"});
    QVERIFY(help.waitForFinished(20000));
    QCOMPARE(help.exitCode(), 0);
    const QString printed = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY2(printed.startsWith(helpStart), qPrintable(printed));
}

// clang-format off
void Program::withoutADisplay_data() {
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<bool>("withWaylandPlugin");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    const QString needs = QStringLiteral("Quillaby needs a desktop session: ");
    QTest::newRow("no variables") << QStringList{} << true << 1
        << needs + "neither WAYLAND_DISPLAY nor DISPLAY is set.\n";
    QTest::newRow("a dead X display") << QStringList{"DISPLAY=$DEAD_X"} << true << 1
        << needs + "the X display \"$DEAD_X\" could not be opened.\n";
    QTest::newRow("a dead Wayland socket") << QStringList{"WAYLAND_DISPLAY=gone"} << true << 1
        << needs + "the Wayland display \"gone\" could not be reached; no X display is set.\n";
    QTest::newRow("a Wayland socket without the plugin") << QStringList{"WAYLAND_DISPLAY=$WAYLAND"}
        << false << 1
        << needs + "the Wayland display \"$WAYLAND\" needs Qt's Wayland platform plugin, which is "
                   "missing (install the package qt6-wayland); no X display is set.\n";
    // Without WAYLAND_DISPLAY, Qt's Wayland plugin tries the socket "wayland-0".
    QTest::newRow("Wayland asked for, no socket named")
        << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=$LIVE_X"} << true << 1
        << needs + "the Wayland display \"wayland-0\" could not be reached.\n";
    QTest::newRow("a dead Wayland socket and a live X display")
        << QStringList{"WAYLAND_DISPLAY=gone", "DISPLAY=$LIVE_X"} << true << 0 << "";
}
// clang-format on

// One sentence that says which display was tried and why it failed, exit status 1 and
// no core dump; where Qt can fall back to a live X display, the game starts.
void Program::withoutADisplay() {
    QFETCH(QStringList, session);
    QFETCH(bool, withWaylandPlugin);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    said.replace("$DEAD_X", deadX_).replace("$WAYLAND", wayland_);
    QProcess game;
    game.setProcessEnvironment(desktop(session << "QUILLABY_REPORT_FIRST_PAINT=1"));
    game.start(
        withWaylandPlugin ? QStringLiteral(QUILLABY_BINARY) : noWayland_.filePath("quillaby"), {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
    QCOMPARE(game.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), said);
    QCOMPARE(QString::fromLocal8Bit(game.readAllStandardOutput()),
             exitCode == 0 ? QStringLiteral("first paint\n") : QString());
}

// The real windows natively on weston: each comes up with its caption, Start shows the
// first innings, and the box is a child of the chase's window for the compositor
// (xdg_toplevel.set_parent), as the protocol log shows.
void Program::nativeOnWayland() {
    QProcess probe;
    // Qt's Wayland plugin leaves a few hundred bytes of libwayland-client's behind at
    // exit, and is unloaded by then, so a leak check (in the sanitizer build) could
    // neither blame nor pass over them; the other scripts keep theirs.
    probe.setProcessEnvironment(desktop({"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=$WAYLAND",
                                         "WAYLAND_DEBUG=client", "ASAN_OPTIONS=detect_leaks=0"}));
    probe.start(QStringLiteral(QUILLABY_PROBE), {"windows"});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()),
             QStringLiteral("frmCMain shows \"Quillaby\" on wayland\n"
                            "frmCMatch shows \"Quillaby - India's Innings\" on wayland\n"
                            "box Tarnell over Quillaby - Australia's Innings: Overs Completed. "
                            "Innings Over!\n"
                            "frmCResult shows \"Quillaby - Match Results\" on wayland\n"
                            "closed frmCMain\nscript done\nevent loop left with 0\n"));
    const QString wire = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY(wire.contains(".set_app_id(\"org.quillaby.Quillaby\")"));
    QVERIFY(wire.contains(".set_title(\"Quillaby - India's Innings\")"));
    const QRegularExpressionMatch box =
        QRegularExpression(R"(xdg_toplevel@(\d+)\.set_title\("Tarnell"\))").match(wire);
    QVERIFY2(box.hasMatch(), "the box never became a window of its own");
    QVERIFY2(QRegularExpression(QStringLiteral(R"(xdg_toplevel@%1\.set_parent\(xdg_toplevel@\d+\))")
                                    .arg(box.captured(1)))
                 .match(wire)
                 .hasMatch(),
             "the box has no parent window on Wayland");
}

// clang-format off
void Program::ending_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("setup closed in the first innings")
        << "close-setup-in-first-innings" << 0
        << "closed frmCMain\nscript done\nevent loop left with 0\n" << "";
    // The result window is open: its close step would close the innings, and must not run.
    QTest::newRow("setup closed with the result shown")
        << "close-setup-with-result-shown" << 0
        << "box Tarnell over Quillaby - Australia's Innings: Overs Completed. Innings Over!\n"
           "closed frmCMain\nscript done\nevent loop left with 0\n"
        << "";
    QTest::newRow("a figure that is not a number")
        << "figure-not-a-number" << 1
        << "box Tarnell over nothing: Run-time error: \"x\" is not a number\n"
        << "quillaby: Run-time error: \"x\" is not a number\n";
    // Devanagari digits are no figure of the game's: the board writes 0 to 9 only.
    QTest::newRow("a figure in other digits")
        << "figure-in-other-digits" << 1
        << "box Tarnell over nothing: Run-time error: \"\u0967\u0968\" is not a number\n"
        << "quillaby: Run-time error: \"\u0967\u0968\" is not a number\n";
}
// clang-format on

void Program::ending() {
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcess probe;
    probe.setProcessEnvironment(desktop({"QT_QPA_PLATFORM=offscreen"}));
    probe.start(QStringLiteral(QUILLABY_PROBE), {script});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()), output);
    const QString stderrText = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY2(stderrText.contains(errors), qPrintable(stderrText));
}

QTEST_GUILESS_MAIN(Program)
#include "tst_program.moc"
