// How the game's process ends: without a display, when the setup window closes, and
// on a run-time error.
#include <QProcess>
#include <QtTest>

class Program : public QObject {
    Q_OBJECT
private slots:
    void withoutADisplay_data();
    void withoutADisplay();
    void ending_data();
    void ending();
};

// clang-format off
void Program::withoutADisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("no display at all") << "";
    QTest::newRow("a display nobody serves") << ":97";
}
// clang-format on

void Program::withoutADisplay() {
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
        env.insert("DISPLAY", display);
    }
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUILLABY_BINARY), {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()),
             QStringLiteral("Quillaby needs a desktop session: no display could be opened.\n"));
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
        << "box Tarnell: Overs Completed. Innings Over!\nclosed frmCMain\nscript done\n"
           "event loop left with 0\n"
        << "";
    QTest::newRow("a figure that is not a number")
        << "figure-not-a-number" << 1
        << "box Tarnell: Run-time error: \"x\" is not a number\n"
        << "quillaby: Run-time error: \"x\" is not a number\n";
}
// clang-format on

void Program::ending() {
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(QUILLABY_PROBE), {script});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()), output);
    const QString stderrText = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY2(stderrText.contains(errors), qPrintable(stderrText));
}

QTEST_APPLESS_MAIN(Program)
#include "tst_program.moc"
