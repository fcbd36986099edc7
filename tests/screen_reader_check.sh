#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A short match by ear: Orca, Debian's screen reader, listens to the game in a desktop
# session of its own (desktop_session.sh) while a five-over match is played with the
# keyboard alone (xdotool through the X server), and what Orca says is checked for an
# over, the hand-over to the chase, flat review of the board, a message box and the
# result.
# Usage: desktop_session.sh screen_reader_check.sh GAME_PROBE
# Speech goes nowhere audible: speech-dispatcher's generic module writes each utterance
# to a file instead of playing it.
set -euo pipefail
probe=$1

who="screen reader check"
source "$(dirname "$0")/processes.sh"

# Everything Orca and speech-dispatcher keep goes to the scratch folder.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
export GSETTINGS_BACKEND=memory
echo "default_driver=null" >"$HOME/.libao"

# speech-dispatcher with one output module: the generic one, whose "synthesis" appends
# the text to a file.
spoken="$scratch/spoken.txt"
touch "$spoken"
speechd="$scratch/speechd"
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
LanguageDefaultModule "en" "capture"
CONF
cat >"$speechd/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "en" "MALE1" "capture"
CONF
speech-dispatcher -s -t 0 -C "$speechd" >"$scratch/speechd.log" 2>&1 &
pids+=($!)

# Orca with its own settings, logging everything it says. Orca runs once per user and
# refuses to start beside another.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    fail "another Orca is running for this user, and Orca will not start beside it"
fi
orca_log="$scratch/orca.log"
mkdir -p "$scratch/orca"
orca -u "$scratch/orca" --debug-file "$orca_log" >"$scratch/orca.out" 2>&1 &
pids+=($!)

# Waits up to $2 seconds for Orca to have said the text $1. speech-dispatcher speaks a
# sentence at a time, so the utterances are read joined up.
said() {
    local i
    for i in $(seq $((${2:-10} * 10))); do
        tr -d '\n' <"$spoken" | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
said "Screen reader on" 60 ||
    fail "Orca never connected (nothing spoken; it said: $(tail -n 3 "$scratch/orca.out" "$orca_log" 2>/dev/null | tr '\n' ' '))"

QT_QPA_PLATFORM=xcb "$probe" by-keys >"$scratch/game.log" 2>&1 &
pids+=($!)
said "Quillaby" 30 || fail "Orca never spoke of the game's window"

key() {
    xdotool key --clearmodifiers "$1"
    sleep "${2:-0.6}"
}

# The overs: Tab to the overs box, down to "5" (the last entry); Enter starts.
key Tab
key Tab
for i in 1 2 3 4 5; do key Down; done
key Return
for over in 1 2 3 4 5; do key Return; done   # the first innings, 1 run an over
key Return                                   # the chase's first over
# Flat review (the desktop layout's keypad, Num Lock off): the line the focus is on,
# then the line above it, the figures, then the headings above those.
key KP_Up 1
key KP_Home 1
key KP_Home 1
for over in 2 3 4 5; do key Return; done     # the chase, level with the target
key Return 1.5                               # OK on the box

check() {
    said "$1" 5 || fail "Orca never said \"$1\" (it said: $(tr '\n' '|' <"$spoken" | tail -c 1500))"
}
check "5 overs"
check "1 run. 1 for 0 after 1 over, 1 an over."
check "Australia's innings. India made 5, the target is 5."
check "Next Ball1 1 1 0Total Score Total Overs R.P.O. Wickets"  # the board as it stands
check "Overs Completed. Innings Over!"
check "India and Australia tied the match."
if [ -n "${QUILLABY_SPEECH_LOG:-}" ]; then  # keep what Orca said, for a person to read
    grep -a "SPEECH OUTPUT" "$orca_log" >"$QUILLABY_SPEECH_LOG" || true
fi
echo "Orca said every over, the hand-over, the board in flat review, the box and the result"
