#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a program of a GNOME session sees its settings, inside a desktop
# session (desktop_session.sh, whose X server and session bus it needs): GNOME's
# settings store (dconf, with a settings folder of its own) and the XDG desktop portal
# with its GTK back end, which publishes those settings on the session bus, as Debian 12's
# GNOME runs them. The command changes the settings as GNOME's Settings does, with
# `gsettings set`. Usage: desktop_session.sh gnome_session.sh COMMAND [ARGS...]
# Every process it starts it ends by its pid; if one does not come up it says which, in
# one line, and fails.
set -euo pipefail

who="GNOME session"
source "$(dirname "$0")/processes.sh"

# Waits up to 10 s for a name on the session bus.
wait_for_name() {
    local i
    for i in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true' &&
            return 0
        sleep 0.1
    done
    return 1
}

# Started here, each before anything asks for it, so that the bus starts none of them
# itself (its own would have no pid to end them by).
start() {
    local name=$1
    shift
    "$@" >"$scratch/$name.log" 2>&1 &
    pids+=($!)
    wait_for_name "$name" || fail "$1 did not come up (it said: $(tail -n 3 "$scratch/$name.log" | tr '\n' ' '))"
}

export XDG_CURRENT_DESKTOP=GNOME
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"
start ca.desrt.dconf /usr/libexec/dconf-service
start org.freedesktop.impl.portal.PermissionStore /usr/libexec/xdg-permission-store
start org.freedesktop.portal.Documents /usr/libexec/xdg-document-portal
start org.freedesktop.impl.portal.desktop.gtk /usr/libexec/xdg-desktop-portal-gtk
start org.freedesktop.portal.Desktop /usr/libexec/xdg-desktop-portal
# Published: the portal reads GNOME's settings through its GTK back end.
dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop org.freedesktop.portal.Settings.ReadAll \
    array:string:org.gnome.desktop.a11y.interface 2>"$scratch/read.log" | grep -q high-contrast ||
    fail "the desktop portal does not publish GNOME's high-contrast switch ($(head -n 1 "$scratch/read.log"))"

"$@" &
pids+=($!)
wait $!
