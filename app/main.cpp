#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "clock_seeded_random.h"
#include "first_paint.h"
#include "screens.h"
#include "setup_screen.h"

namespace {

// Without a display Qt's platform plugin would abort with a core dump and a page of
// advice; the player gets one sentence instead.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("Quillaby needs a desktop session: no display could be opened.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const QtMessageHandler qtMessages = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    // Ties the windows to the installed launcher, for its icon and name in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillaby.Quillaby"));
    // The run ends when the setup window closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    runtime::ClockSeededRandom draws;
    screens::Screens game(draws);
    game.start();
    runtime::reportFirstPaintIfAsked(&game.setup.use());
    return QApplication::exec();
}
