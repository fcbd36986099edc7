// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>

namespace runtime {

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler current;
    return current;
}
}  // namespace

void messageBox(QWidget* window, const QString& prompt) {
    if (handler()) {
        handler()(prompt);
        return;
    }
    // One box serves the whole run: a new box per prompt would leave its button's icon
    // pixmaps behind in Qt's pixmap cache, match after match.
    static QPointer<QMessageBox> box;
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(kMessageCaption), QString(),
                              QMessageBox::Ok);
        box->setObjectName(QStringLiteral("messageBox"));
        box->setTextFormat(Qt::PlainText);
        // Drawn in its window's font, as the window's own texts are.
        box->setAttribute(Qt::WA_WindowPropagation);
    }
    // The button in the game's language; Qt's own word where the game has none.
    //: The one button of the game's message boxes.
    const char* const ok = QT_TRANSLATE_NOOP("runtime::MessageBox", "OK");
    const QString translated = QCoreApplication::translate("runtime::MessageBox", ok);
    if (translated != QLatin1String(ok)) {
        box->button(QMessageBox::Ok)->setText(translated);
    }
    // A child of the window while it is open (its transient parent, placed over it),
    // and nobody's once it is closed, so that closing that window later leaves it be.
    box->setParent(window, box->windowFlags());
    box->setWindowModality(Qt::ApplicationModal);
    box->setText(prompt);
    box->exec();
    box->setParent(nullptr, box->windowFlags());
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

}  // namespace runtime
