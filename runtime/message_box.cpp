#include "message_box.h"

#include <QMessageBox>
#include <utility>

namespace runtime {

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler current;
    return current;
}
}  // namespace

void messageBox(const QString& prompt) {
    if (handler()) {
        handler()(prompt);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageCaption), prompt,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

}  // namespace runtime
