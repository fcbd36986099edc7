#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A short match by ear: Orca, Debian's screen reader, listens to the game in a desktop
# session of its own (desktop_session.sh) while a five-over match is played with the
# keyboard alone (xdotool through the X server), and what Orca says is checked for an
# over, Orca's own where-am-I and title keys (which must reach Orca and change nothing
# in the game), the hand-over to the chase with what it needs, the aggression bar, the
# board key, flat review of the board, a message box and the result.
# Usage: desktop_session.sh screen_reader_check.sh GAME_PROBE [LANGUAGE [DESKTOP]]
# LANGUAGE (default en) is the game's language, and Orca's voice; DESKTOP, when given,
# is the XDG_CURRENT_DESKTOP the game starts under (GNOME: Qt loads the gtk3 theme).
# Speech goes nowhere audible: speech-dispatcher's generic module writes each utterance
# to a file instead of playing it.
set -euo pipefail
probe=$1
language=${2:-en}
desktop=${3:-}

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
LanguageDefaultModule "$language" "capture"
CONF
cat >"$speechd/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "$language" "MALE1" "capture"
GenericLanguage "$language" "$language" "utf-8"
GenericLanguage "$language-IN" "$language" "utf-8"
GenericLanguage "en" "en" "utf-8"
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
# Orca takes its voice's language from the locale: Hindi for a Hindi match.
orca_env=()
[ "$language" = en ] || orca_env=(LANG="${language}_IN.UTF-8")
env "${orca_env[@]}" orca -u "$scratch/orca" --debug-file "$orca_log" >"$scratch/orca.out" 2>&1 &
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

game_env=(QT_QPA_PLATFORM=xcb LANGUAGE="$language")
[ -z "$desktop" ] || game_env+=(XDG_CURRENT_DESKTOP="$desktop")
env "${game_env[@]}" "$probe" by-keys >"$scratch/game.log" 2>&1 &
game=$!
pids+=($game)
said "Quillaby" 30 || fail "Orca never spoke of the game's window"

# The game is one application on the accessibility bus, whatever the desktop's theme
# brings along (GNOME's gtk3 theme starts GTK, which has a bridge of its own).
entries=$(/usr/bin/python3 - "$game" <<'PY'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
print(sum(1 for app in apps if app.get_process_id() == int(sys.argv[1])))
PY
)
[ "$entries" = 1 ] || fail "the game is $entries applications on the accessibility bus, not one"

key() {
    xdotool key --clearmodifiers "$1"
    sleep "${2:-0.6}"
}

# Where am I, on the setup window: Orca answers, and no match starts (the keys below
# would all go astray if one had).
key KP_Enter 1
# The overs: Tab to the overs box, down to "5" (the last entry); Enter starts.
key Tab
key Tab
for i in 1 2 3 4 5; do key Down; done
key Return
key Return                                   # the first innings' first over, 1 run
# Orca's where-am-I (keypad Enter, Num Lock off) and its title key (Insert+keypad
# Enter): Orca answers them, and the game plays no over.
key KP_Enter 1
key Insert+KP_Enter 1
for over in 2 3 4 5; do key Return; done     # the rest of the first innings
key Return                                   # the chase's first over
# Flat review (the desktop layout's keypad, Num Lock off): the line the focus is on,
# then the line above it, the figures, then the headings above those.
key KP_Up 1
key KP_Home 1
key KP_Home 1
key s 1                                      # the whole board
key Tab 1.5                                  # the aggression bar, with what it pays
key Left 1                                   # at level 1 already: the level again
key Right 1                                  # up to level 2, and back to 1
key Left 1
key shift+Tab 1
for over in 2 3 4 5; do key Return; done     # the chase, level with the target
key Return 1.5                               # OK on the box
key KP_Enter 1                               # where am I, on the result window

check() {
    said "$1" 5 || fail "Orca never said \"$1\" (it said: $(tr '\n' '|' <"$spoken" | tail -c 1500))"
}
if [ "$language" = hi ]; then
    # Hindi: the news is spoken in Devanagari, with the board's own Western digits.
    check "1 रन। 2 ओवर के बाद स्कोर बिना विकेट खोए 2 रन, रन रेट 1।"   # keypad Enter played no over
    check "1 रन। भारत ने 5 रन बनाए; ऑस्ट्रेलिया को 5 ओवर में 6 रन चाहिए।"   # the hand-over
    check "4 ओवर में 5 रन चाहिए।"                                   # what the chase needs
    LC_ALL=C.UTF-8 grep -aqP 'SPEECH OUTPUT.*notification.*[\x{0966}-\x{096F}]' "$orca_log" &&
        fail "Orca spoke Devanagari digits; the board keeps 0-9"
    LC_ALL=C.UTF-8 grep -aP 'SPEECH OUTPUT.*\p{Devanagari}' "$orca_log" >/dev/null ||
        fail "Orca spoke no Hindi"
else
    check "5 overs"
    check "1 run. 1 for 0 after 1 over, 1 an over."
    check "Next Ball push button.Alt+N"                # where-am-I: the button and its key
    check "Alt+NQuillaby - India's Innings"            # the title key: the caption alone
    check "1 run. 2 for 0 after 2 overs, 1 an over."   # and neither played an over
    check "1 run. India made 5; Australia need 6 from 5 overs. 5 for 0 after 5 overs, 1 an over. Australia's innings. Aggression level 1 of 3."
    check "1 run. 5 needed from 4 overs. 1 for 0 after 1 over, 1 an over."
    check "Next Ball1 1 1 0Total Score Total Overs R.P.O. Wickets"  # the board as it stands
    check "Australia: 1 for 0 after 1 over, 1 an over. India made 5. 5 needed from 4 overs."
    check "Level 1 scores 1 to 3 runs an over"
    check "notification level 1 of 3."                  # Left at level 1
    check "level 2 of 3"                                # Right: the new level
    check "Overs Completed. Innings Over!"
    check "India and Australia tied the match."
    check "New Match push button.Alt+N"                 # and on the result window
fi
if [ -n "${QUILLABY_SPEECH_LOG:-}" ]; then  # keep what Orca said, for a person to read
    grep -a "SPEECH OUTPUT" "$orca_log" >"$QUILLABY_SPEECH_LOG" || true
fi
echo "Orca ($language${desktop:+, $desktop}) said every over, the hand-over, the board, the bar, the box and the result, and answered its own keys"
