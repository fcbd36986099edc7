#include "screen_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>

namespace screens {

namespace {

// Every window carries the game's icon. The files are read only when a title bar first
// asks for a size.
const QIcon& gameIcon() {
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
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
