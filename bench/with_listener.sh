#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command while a listener on the accessibility bus (listener.py) reads what a
# screen reader would, inside a desktop session (tests/desktop_session.sh), then says on
# standard error how many notifications the listener read.
# Usage: with_listener.sh COMMAND [ARGS...]
set -euo pipefail
who="listener"
source "$(dirname "$0")/../tests/processes.sh"
/usr/bin/python3 "$(dirname "$0")/listener.py" >"$scratch/listener.out" 2>&1 &
listener=$!
pids+=("$listener")
for i in $(seq 100); do
    grep -q listening "$scratch/listener.out" && break
    [ "$i" -lt 100 ] || fail "the listener never registered: $(head -c 300 "$scratch/listener.out")"
    sleep 0.1
done
status=0
"$@" || status=$?
kill -USR1 "$listener"
for i in $(seq 50); do
    grep -q "^read " "$scratch/listener.out" && break
    sleep 0.1
done
echo "listener: $(grep "^read " "$scratch/listener.out" || echo "said nothing")" >&2
exit "$status"
