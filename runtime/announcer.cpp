// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace runtime {

namespace {

AnnouncementHandler& handler() {
    static AnnouncementHandler current;
    return current;
}

Clock& clock() {
    static Clock current;
    return current;
}

qint64 now() {
    if (clock()) {
        return clock()();
    }
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

// How long news waits for its window to become the active one before it is told
// anyway (a window manager may refuse to raise a window).
constexpr int kActivationWaitMs = 2000;

// Posted to the notification to tell its news. At low priority, as Qt posts a window's
// repaint: the pixels of a press come first, the news right after them.
const QEvent::Type kTellEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class Notification;

// What holds a window's notification: a status bar to screen readers, never shown. Orca
// says a status bar's notification as its words alone, where it starts any other with
// "notification": the news is heard that much sooner.
class NewsBar final : public QWidget {
public:
    explicit NewsBar(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("news"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

// Each window's notification, found again without a search through its children.
QHash<const QWidget*, Notification*>& notifications() {
    static QHash<const QWidget*, Notification*> byWindow;
    return byWindow;
}

// An empty widget that screen readers know as a notification reading its text.
//
// It is never shown: each piece of news is one "shown" event of its own, which screen
// readers speak as a notification, so the same news twice is spoken twice, and a
// window shown again brings no old news back with it.
//
// News for a window that is not yet the active one (a window just shown) waits until
// it is: a screen reader cuts whatever it was saying as the old window goes, and the
// news, told the moment the new one becomes active, is said ahead of that window's
// title and focus. News that comes while earlier news is still
// waiting is told after it, together, so a quick press loses nothing; news still
// waiting when its window hides is dropped, as the player no longer sees the window.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(new NewsBar(window)), window_(window) {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        hide();  // explicitly, so that showing the window leaves it hidden
        window->installEventFilter(this);
        notifications().insert(window, this);
        waiting_.setSingleShot(true);
        waiting_.setInterval(kActivationWaitMs);
        connect(&waiting_, &QTimer::timeout, this, [this] {
            stopWaiting();
            tell();
        });
    }
    ~Notification() override { notifications().remove(window_); }

    void announce(News news, News essentials) {
        pending_.push_back(std::move(news));
        // Essentials belong to the news they came with only while it is the latest: news
        // that comes after them while they wait is told together with them.
        pendingEssentials_ = std::move(essentials);
        if (window_->isVisible() && !window_->isActiveWindow()) {
            if (!waiting_.isActive()) {
                waiting_.start();
                // The activation is watched from the application, by the filter installed
                // last and so called first: ahead of the accessibility bridge's own, which
                // tells screen readers of the activation as it passes.
                QCoreApplication::instance()->installEventFilter(this);
            }
            return;
        }
        stopWaiting();
        tellSoon();
    }

    // The news told last, its words made the first time they are asked for.
    const QString& text() {
        if (!told_.empty()) {
            text_ = told_.front()();
            for (std::size_t i = 1; i < told_.size(); ++i) {
                text_ += QLatin1Char(' ') + told_[i]();
            }
            told_.clear();
        }
        return text_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            if (event->type() == QEvent::Hide) {
                stopWaiting();
                pending_.clear();
                pendingEssentials_ = nullptr;
                essentials_ = nullptr;
            } else if (event->type() == QEvent::WindowActivate && waiting_.isActive()) {
                // Told now, before the bridge hears of the activation and the focus: the
                // screen reader has already cut what it was saying as the old window
                // went, and says the news first, then the new window's title and focus,
                // instead of making the news wait behind them.
                stopWaiting();
                tell();
            }
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() == kTellEvent) {
            posted_ = false;
            if (!waiting_.isActive()) {
                tell();
            }
            return true;
        }
        return QWidget::event(event);
    }

private:
    void stopWaiting() {
        waiting_.stop();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    void tellSoon() {
        if (!posted_) {
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(kTellEvent), Qt::LowEventPriority);
        }
    }

    void tell() {
        if (pending_.empty()) {
            return;
        }
        // The lists swap, so that neither is allocated afresh for each piece of news.
        told_.clear();
        told_.swap(pending_);
        const qint64 at = now();
        if (essentials_ && at - toldAt_ < kCarryMs) {
            told_.insert(told_.begin(), std::move(essentials_));
        }
        essentials_ = std::exchange(pendingEssentials_, nullptr);
        toldAt_ = at;
        text_.clear();
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QWidget* const window_;
    std::vector<News> pending_;  // not yet told, in the order they came
    std::vector<News> told_;     // told, their words not yet made
    News pendingEssentials_;     // to carry, once the pending news is told
    News essentials_;            // to carry into the next news, if it comes soon
    qint64 toldAt_ = 0;          // when news was last told, on the announcer's clock
    QString text_;
    bool posted_ = false;  // a tell event is on its way
    QTimer waiting_;
};

class AccessibleNotification final : public QAccessibleWidget {
public:
    explicit AccessibleNotification(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text part) const override {
        return part == QAccessible::Name ? static_cast<Notification*>(widget())->text() : QString();
    }
};

QAccessibleInterface* notificationInterface(const QString&, QObject* object) {
    if (object->objectName() == QLatin1String("announcement")) {
        if (auto* notification = dynamic_cast<Notification*>(object)) {
            return new AccessibleNotification(notification);
        }
    } else if (object->objectName() == QLatin1String("news")) {
        if (auto* bar = dynamic_cast<NewsBar*>(object)) {
            return new QAccessibleWidget(bar, QAccessible::StatusBar);
        }
    }
    return nullptr;
}

}  // namespace

bool announcing() {
    return handler() || QAccessible::isActive();
}

void announce(QWidget* window, const QString& text) {
    if (handler()) {
        handler()(window, text);
        return;
    }
    announce(window, News([text] { return text; }));
}

void announce(QWidget* window, News news) {
    announce(window, std::move(news), News());
}

void announce(QWidget* window, News news, News essentials) {
    if (handler()) {
        handler()(window, news());
        return;
    }
    if (!window || !QAccessible::isActive()) {
        return;
    }
    // Installed on first use: a factory installed before the application exists is
    // passed over.
    static const bool installed = (QAccessible::installFactory(notificationInterface), true);
    (void)installed;
    Notification* notification = notifications().value(window);
    if (!notification) {
        notification = new Notification(window);
    }
    notification->announce(std::move(news), std::move(essentials));
}

Clock setAnnouncementClock(Clock replacement) {
    return std::exchange(clock(), std::move(replacement));
}

AnnouncementHandler setAnnouncementHandler(AnnouncementHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

}  // namespace runtime
