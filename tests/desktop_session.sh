#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a desktop session of its own, as assistive tools see one: a
# real X server (Xvfb), a private D-Bus session bus and the AT-SPI accessibility bus.
# Usage: desktop_session.sh COMMAND [ARGS...]
# Every process it starts it ends by its pid; if one does not come up it says which, in
# one line, and fails.
set -euo pipefail

who="desktop session"
source "$(dirname "$0")/processes.sh"

# Waits up to 10 s for a file (a socket, a written address) to appear.
wait_for() {
    local i
    for i in $(seq 100); do
        [ -s "$1" ] || [ -S "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The X server takes the first display number free and says which (-displayfd), so two
# sessions started at once never reach for the same one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
wait_for "$scratch/display" || fail "Xvfb did not come up (it said: $(tail -n 3 "$scratch/xvfb.log" | tr '\n' ' '))"
number=$(head -n 1 "$scratch/display")
wait_for "/tmp/.X11-unix/X$number" || fail "Xvfb did not come up on :$number"
export DISPLAY=":$number"

# The session bus, and the accessibility bus that toolkits and screen readers meet on.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>"$scratch/dbus.log" &
pids+=($!)
wait_for "$scratch/bus" || fail "the D-Bus session bus did not come up"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)
for i in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    [ "$i" -lt 100 ] || fail "the AT-SPI bus did not come up"
    sleep 0.1
done
# What a desktop with its screen reader turned on says; toolkits start their bridge on
# ScreenReaderEnabled.
for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
        variant:boolean:true >/dev/null || fail "the AT-SPI bus refused $property"
done

# The command runs as one of this session's processes, so that a session ended from
# outside ends it too (and it ends its own) before the buses and the X server go.
"$@" &
pids+=($!)
wait $!
