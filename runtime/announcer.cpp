// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace runtime {

namespace {

AnnouncementHandler& handler() {
    static AnnouncementHandler current;
    return current;
}

// How long news waits for its window to become the active one before it is told
// anyway (a window manager may refuse to raise a window).
constexpr int kActivationWaitMs = 2000;

// An empty widget that screen readers know as a notification reading its text.
//
// It is shown for each piece of news, and hidden again with its window: a window shown
// again would otherwise show its notification with it, and the old news would be
// heard a second time.
//
// News for a window that is not yet the active one (a window just shown) waits until
// it is: a screen reader says the new window's title and focus as it comes up, and
// cuts whatever it was saying for them.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        waiting_.setSingleShot(true);
        waiting_.setInterval(kActivationWaitMs);
        connect(&waiting_, &QTimer::timeout, this, [this] { tell(); });
    }

    void announce(const QString& news) {
        pending_ = news;
        if (parentWidget()->isActiveWindow() || !parentWidget()->isVisible()) {
            tell();
        } else {
            waiting_.start();
        }
    }

    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget()) {
            if (event->type() == QEvent::Hide) {
                waiting_.stop();
                hide();
            } else if (event->type() == QEvent::WindowActivate && waiting_.isActive()) {
                // After the focus has settled, so the news comes after what the screen
                // reader says of the window.
                waiting_.stop();
                QTimer::singleShot(0, this, [this] { tell(); });
            }
        }
        return false;
    }

private:
    void tell() {
        // Shown afresh each time, so that the same news twice is spoken twice.
        hide();
        text = pending_;
        show();
    }

    QString pending_;
    QTimer waiting_;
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
    notification->announce(text);
}

AnnouncementHandler setAnnouncementHandler(AnnouncementHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

}  // namespace runtime
