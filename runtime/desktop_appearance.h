// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>

namespace runtime {

// What the desktop asks of every program's colours: its high-contrast switch and its
// dark style.
struct Appearance {
    bool highContrast = false;
    bool dark = false;
    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// Where the game learns what the desktop asks, and hears when the player changes it.
// Tests put one of their own in its place.
class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual Appearance asked() const = 0;

signals:
    // asked() is no longer what it was.
    void changed();
};

// An appearance set by hand, for the pictures and for tests that stand in for the
// desktop.
class ChosenAppearance final : public DesktopAppearance {
    Q_OBJECT
public:
    using DesktopAppearance::DesktopAppearance;
    Appearance asked() const override { return asked_; }
    void choose(const Appearance& appearance) {
        if (appearance != asked_) {
            asked_ = appearance;
            emit changed();
        }
    }

private:
    Appearance asked_;
};

// The desktop's own, as it publishes it through the XDG desktop portal's Settings on
// the session bus (GNOME's portal publishes both; KDE's the colour scheme alone):
// org.freedesktop.appearance color-scheme, and org.gnome.desktop.a11y.interface
// high-contrast (or, from later portals, org.freedesktop.appearance contrast), read once
// and then followed through SettingChanged. The first read is sent without waiting for
// it; a desktop with no session bus or no portal asks nothing, and nothing is said.
class PortalAppearance final : public DesktopAppearance {
    Q_OBJECT
public:
    explicit PortalAppearance(QObject* parent = nullptr);
    Appearance asked() const override { return asked_; }

    // Waits for the first read's answer, at most `milliseconds` from now, so that the
    // windows' first paint already shows it. A portal that is running answers within a
    // millisecond or two; one that is not is asked again, letting the bus start it, and
    // that answer is taken whenever it comes, without waiting for it.
    void awaitFirstAnswer(int milliseconds);

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    // Sends the first read; `startingThePortal`: the bus may start the portal for it.
    void read(bool startingThePortal);
    void firstAnswer(QDBusPendingCallWatcher* call, bool startedThePortal);
    // Takes one setting, as the portal names it; whether it is one the game follows.
    bool take(const QString& group, const QString& key, const QVariant& value);

    Appearance asked_;
    QPointer<QDBusPendingCallWatcher> firstRead_;
    bool firstReadStarts_ = false;
};

}  // namespace runtime
