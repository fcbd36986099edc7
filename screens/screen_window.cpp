#include "screen_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>

namespace screens {

namespace {

// Every window carries the game's icon, in the sizes title bars and task switchers
// draw, up to 64 pixels for 32 at a device pixel ratio of 2. X11 ships every size to
// the window manager when a window opens, so the larger ones (menus take those from
// the installed icon theme) would only slow the first window down.
const QIcon& gameIcon() {
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            sizes.addFile(QStringLiteral(":/icons/%1x%1/apps/org.quillaby.Quillaby.png").arg(size),
                          QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

}  // namespace

ScreenWindow::ScreenWindow(const char* name, QSize clientSize) : QWidget(nullptr, Qt::Window) {
    setObjectName(QString::fromLatin1(name));
    setWindowIcon(gameIcon());
    resize(clientSize);
}

void ScreenWindow::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    if (closedNotice_) {
        std::exchange(closedNotice_, nullptr)();
    }
}

}  // namespace screens
