#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader check beside a player's own Orca. This Orca runs as a player's does,
# in this desktop session (desktop_session.sh), its voice writing each utterance to a
# speech log of its own, and in the sight of every process of the user: it has a process
# namespace of its own (apart, in processes.sh) only so that it starts beside any other
# Orca already running, and an Orca of the check's that looked for it would see it. The
# English screen reader check plays its match in a desktop session of its own beside it,
# and must pass; then this Orca must still run, must have said nothing of the check's
# match, and must still speak: of the game's window, opened on this Orca's display.
# Usage: desktop_session.sh beside_orca.sh GAME_PROBE
set -euo pipefail
probe=$1
here=$(dirname "$0")

who="Orca beside the screen reader check"
source "$here/processes.sh"

export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
export GSETTINGS_BACKEND=memory
echo "default_driver=null" >"$HOME/.libao"

# The voice: speech-dispatcher's generic module writes each utterance, a line each.
spoken="$scratch/spoken.txt"
touch "$spoken"
speechd="$scratch/speechd"
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
CONF
cat >"$speechd/modules/log.conf" <<CONF
GenericExecuteSynth "echo \\'\$DATA\\' >>$spoken"
AddVoice "en" "MALE1" "log"
GenericLanguage "en" "en" "utf-8"
CONF
speech-dispatcher -s -t 0 -C "$speechd" >"$scratch/speechd.log" 2>&1 &
pids+=($!)
for i in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    [ "$i" -lt 100 ] ||
        fail "speech-dispatcher did not come up (it said: $(tail -n 3 "$scratch/speechd.log" | tr '\n' ' '))"
    sleep 0.1
done

# Waits up to 40 s for the speech log to hold the words $1 (any words, without $1).
spoken_of() {
    local i
    for i in $(seq 400); do
        grep -qF -- "${1:-}" "$spoken" && return 0
        sleep 0.1
    done
    return 1
}

mkdir -p "$scratch/orca"
apart "$scratch/orca.out" orca -u "$scratch/orca"
orca_pid=$apart_pid
spoken_of ||
    fail "the player's Orca did not come up (it said: $(tail -n 3 "$scratch/orca.out" | tr '\n' ' '))"

"$here/desktop_session.sh" "$here/screen_reader_check.sh" "$probe" en ||
    fail "the screen reader check failed beside the player's Orca"

running "$orca_pid" || fail "the player's Orca is gone after the screen reader check"
! grep -qF Quillaby "$spoken" ||
    fail "the player's Orca spoke of the screen reader check's match: $(grep -F Quillaby "$spoken" | head -n 1)"
QT_QPA_PLATFORM=xcb LANGUAGE=en "$probe" by-keys >"$scratch/game.log" 2>&1 &
pids+=($!)
spoken_of Quillaby ||
    fail "the player's Orca no longer speaks: nothing of the game's window in 40 s (it said: $(tail -n 3 "$spoken" | tr '\n' ' '))"
echo "The player's Orca ran through the screen reader check, said nothing of its match, and spoke of the game's window afterwards"
