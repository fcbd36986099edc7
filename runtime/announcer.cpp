// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <utility>

namespace runtime {

namespace {

AnnouncementHandler& handler() {
    static AnnouncementHandler current;
    return current;
}

// An empty widget that screen readers know as a notification reading its text.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
    QString text;
};

class AccessibleNotification final : public QAccessibleWidget {
public:
    explicit AccessibleNotification(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text part) const override {
        return part == QAccessible::Name ? static_cast<Notification*>(widget())->text : QString();
    }
};

QAccessibleInterface* notificationInterface(const QString&, QObject* object) {
    if (auto* notification = dynamic_cast<Notification*>(object)) {
        return new AccessibleNotification(notification);
    }
    return nullptr;
}

}  // namespace

void announce(QWidget* window, const QString& text) {
    if (handler()) {
        handler()(window, text);
        return;
    }
    if (!window || !QAccessible::isActive()) {
        return;
    }
    // Installed on first use: a factory installed before the application exists is
    // passed over.
    static const bool installed = (QAccessible::installFactory(notificationInterface), true);
    (void)installed;
    Notification* notification = nullptr;
    for (QObject* child : window->children()) {
        if ((notification = dynamic_cast<Notification*>(child))) {
            break;
        }
    }
    if (!notification) {
        notification = new Notification(window);
    }
    // Shown afresh each time, so that the same news twice is spoken twice.
    notification->hide();
    notification->text = text;
    notification->show();
}

AnnouncementHandler setAnnouncementHandler(AnnouncementHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

}  // namespace runtime
