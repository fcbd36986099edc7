#include "screen_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace screens {

ScreenWindow::ScreenWindow(const char* name, QSize clientSize) : QWidget(nullptr, Qt::Window) {
    setObjectName(QString::fromLatin1(name));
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
