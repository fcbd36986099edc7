// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QMap>
#include <QTimer>
#include <QVariantMap>

namespace runtime {

namespace {

const char* const kPortal = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";
const char* const kSettings = "org.freedesktop.portal.Settings";
const char* const kAppearance = "org.freedesktop.appearance";
const char* const kColourScheme = "color-scheme";
const char* const kAccessibility = "org.gnome.desktop.a11y.interface";
const char* const kHighContrast = "high-contrast";
// What later portals publish beside it: 1 for high contrast.
const char* const kContrast = "contrast";
// The portal's color-scheme: 0 no preference, 1 dark, 2 light.
constexpr uint kPreferDark = 1;

using PortalSettings = QMap<QString, QVariantMap>;

// Whether there is a session bus to ask, without the bus library's last resort of
// starting one of its own (dbus-launch) on a desktop that has none.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

// A value as the portal sends it: its Read wraps the value in one more variant, and
// SettingChanged and ReadAll do not; either way, the value itself.
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

PortalAppearance::PortalAppearance(QObject* parent) : DesktopAppearance(parent) {
    if (!sessionBusKnown()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    qDBusRegisterMetaType<PortalSettings>();
    // The signal's slot takes its value by this type's name.
    qRegisterMetaType<QDBusVariant>();
    // Any sender: naming the portal's name here would have the bus library look up its
    // owner and wait for the answer. Only the portal sends this signal on this path.
    // The bus library looks the slot up by its name exactly as written, without the
    // spaces the formatter would put in.
    // clang-format off
    bus.connect(QString(), QString::fromLatin1(kPortalPath), QString::fromLatin1(kSettings),
                QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString,QString,QDBusVariant)));
    // clang-format on
    read(false);
}

void PortalAppearance::read(bool startingThePortal) {
    QDBusMessage read = QDBusMessage::createMethodCall(
        QString::fromLatin1(kPortal), QString::fromLatin1(kPortalPath),
        QString::fromLatin1(kSettings), QStringLiteral("ReadAll"));
    read << QStringList{QString::fromLatin1(kAppearance), QString::fromLatin1(kAccessibility)};
    read.setAutoStartService(startingThePortal);
    firstReadStarts_ = startingThePortal;
    firstRead_ = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(read), this);
    connect(firstRead_, &QDBusPendingCallWatcher::finished, this,
            [this, startingThePortal](QDBusPendingCallWatcher* call) {
                firstAnswer(call, startingThePortal);
            });
}

void PortalAppearance::awaitFirstAnswer(int milliseconds) {
    if (!firstRead_ || firstRead_->isFinished()) {
        if (firstRead_) {
            firstAnswer(firstRead_, firstReadStarts_);
        }
        return;
    }
    QEventLoop wait;
    connect(firstRead_, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void PortalAppearance::firstAnswer(QDBusPendingCallWatcher* call, bool startedThePortal) {
    if (call != firstRead_) {
        return;  // taken already
    }
    firstRead_ = nullptr;
    call->deleteLater();
    const QDBusPendingReply<PortalSettings> reply = *call;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        if (!startedThePortal &&
            (error.type() == QDBusError::ServiceUnknown ||
             error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))) {
            // Not running yet: the bus starts it, and its answer is taken when it comes,
            // after the first paint rather than holding it back while the portal and its
            // back end start.
            read(true);
        }
        return;  // no portal, or one without settings: the desktop asks nothing
    }
    const Appearance before = asked_;
    const PortalSettings settings = reply.value();
    for (auto group = settings.cbegin(); group != settings.cend(); ++group) {
        for (auto setting = group->cbegin(); setting != group->cend(); ++setting) {
            take(group.key(), setting.key(), setting.value());
        }
    }
    if (asked_ != before) {
        emit changed();
    }
}

void PortalAppearance::settingChanged(const QString& group, const QString& key,
                                      const QDBusVariant& value) {
    const Appearance before = asked_;
    if (take(group, key, value.variant()) && asked_ != before) {
        emit changed();
    }
}

bool PortalAppearance::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant plain = unwrapped(value);
    if (group == QLatin1String(kAppearance) && key == QLatin1String(kColourScheme)) {
        asked_.dark = plain.toUInt() == kPreferDark;
        return true;
    }
    if (group == QLatin1String(kAppearance) && key == QLatin1String(kContrast)) {
        asked_.highContrast = plain.toUInt() == 1;
        return true;
    }
    if (group == QLatin1String(kAccessibility) && key == QLatin1String(kHighContrast)) {
        asked_.highContrast = plain.toBool();
        return true;
    }
    return false;
}

}  // namespace runtime
