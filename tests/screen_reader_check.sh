#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A short match by ear: Orca, Debian's screen reader, listens to the game in a desktop
# session of its own (desktop_session.sh) while a five-over match is played with the
# keyboard alone (xdotool through the X server), and what Orca says is checked step by
# step. Each key waits for what a listening player waits for: the words that step must
# bring, spoken to their end, before the next key goes down.
#
# The voice takes as long to say each utterance as espeak-ng takes, at the rate Orca
# asks for, and speech-dispatcher's stop cuts it, so a key that interrupts the news
# really loses it; only what was spoken to its end counts as heard. The time from a key
# press (Orca's own record of it) to the end of the words that say what the chase needs
# is measured for the hand-over and each chase press and reported. Both must be heard
# within 4.0 s (QUILLABY_CHASE_WITHIN and QUILLABY_NEED_WITHIN set other limits for a
# chase press and the hand-over).
#
# Usage: desktop_session.sh screen_reader_check.sh GAME_PROBE [LANGUAGE [WORD...]]
# LANGUAGE (default en) is the game's language and Orca's voice; a run in another
# language is played under that language's own keyboard layout (with US second), where
# the physical S and Alt+N keys must still say the board and play. The words:
#   GNOME    start the game under XDG_CURRENT_DESKTOP=GNOME (Qt loads the gtk3 theme)
#   hurried  press Enter twice, 200 ms apart, across the end of the first innings
# An English run also checks Orca's own keys, flat review, the aggression bar in both
# innings and a held Enter (one over, however long it is held).
set -euo pipefail
probe=$1
language=${2:-en}
desktop=
hurried=
for word in "${@:3}"; do
    case $word in
        hurried) hurried=yes ;;
        *) desktop=$word ;;
    esac
done

who="screen reader check ($language${desktop:+, $desktop}${hurried:+, hurried})"
source "$(dirname "$0")/processes.sh"

# Everything Orca and speech-dispatcher keep goes to the scratch folder.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
export GSETTINGS_BACKEND=memory
echo "default_driver=null" >"$HOME/.libao"

# The language's region (for Orca's locale) and its keyboard layout, as setxkbmap
# takes them: the player's own layout first, US second.
variant=
case $language in
    en) region=US layout=us ;;
    hi) region=IN layout=in,us ;;
    ur) region=PK layout=pk,us ;;
    te) region=IN layout=in,us variant=tel, ;;
    sw) region=KE layout=ke,us ;;
    *) fail "no keyboard layout is known for the language \"$language\"" ;;
esac

# The voice: speech-dispatcher's generic module runs it for each utterance (a sentence
# at a time) with the text on its standard input. It has espeak-ng say the text into a
# file, then takes as long as that recording lasts, counted from when the text came (as
# speech-dispatcher's own espeak-ng module speaks while it is still making the sound);
# speech-dispatcher's stop and cancel kill it (the module ends the command's whole
# process group). An utterance whose words were spoken to their end (the recording's
# closing silence is not words) is written to the heard file: the time its words
# ended, the time it began and its text, one a line. begun.txt has every utterance that
# started (with its voice and words a minute), for a person.
#
# The times are measured at Orca's default rate. Between the timed presses the voice
# speaks at the brisk rate a practised listener sets (the check writes 100 to the rate
# file, which the voice adds to the rate Orca asks for): it cuts the run's time by half.
rate_file="$scratch/rate"
echo 100 >"$rate_file"
heard="$scratch/heard.txt"
voice="$scratch/voice"
touch "$heard" "$scratch/begun.txt"
cat >"$voice" <<VOICE
#!/bin/sh
# Usage: voice LANGUAGE RATE, RATE from -100 to 100 as speech-dispatcher gives it,
# turned into words a minute as speech-dispatcher's own espeak-ng module does.
arrived=\$(date +%s.%N)
text=\$(tr '\\n' ' ')
rate=\$((\$2 + \$(cat "$rate_file")))
[ "\$rate" -le 100 ] || rate=100
case \$rate in
    -*) speed=\$((170 + 90 * rate / 100)) ;;
    *) speed=\$((170 + 279 * rate / 100)) ;;
esac
wav=\$(mktemp "$scratch/voice.XXXXXX")
espeak-ng -v "\$1" -s "\$speed" -w "\$wav" -- "\$text" 2>>"$scratch/voice.err"
length=\$(soxi -D "\$wav" 2>>"$scratch/voice.err")
sox "\$wav" "\$wav.words.wav" reverse silence 1 0.01 0.1% reverse 2>>"$scratch/voice.err"
words=\$(soxi -D "\$wav.words.wav" 2>>"$scratch/voice.err")
rm -f "\$wav" "\$wav.words.wav"
[ -n "\$length" ] && [ -n "\$words" ] || exit 1
printf '%s\\t%s\\t%s %s\\t%s\\n' "\$arrived" "\$length" "\$1" "\$speed" "\$text" >>"$scratch/begun.txt"
# The words, then the closing silence, each to its time from the text's arrival.
sleep "\$(echo "\$arrived \$words \$(date +%s.%N)" | awk '{ d = \$1 + \$2 - \$3; print (d > 0 ? d : 0) }')"
printf '%s\\t%s\\t%s\\n' "\$(date +%s.%N)" "\$arrived" "\$text" >>"$heard"
sleep "\$(echo "\$arrived \$length \$(date +%s.%N)" | awk '{ d = \$1 + \$2 - \$3; print (d > 0 ? d : 0) }')"
VOICE
chmod +x "$voice"

speechd="$scratch/speechd"
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "voice" "sd_generic" "voice.conf"
DefaultModule voice
LanguageDefaultModule "$language" "voice"
CONF
cat >"$speechd/modules/voice.conf" <<CONF
GenericExecuteSynth "printf '%s' \\'\$DATA\\' | $voice \$LANGUAGE \$RATE"
GenericRateAdd 0
GenericRateMultiply 100
GenericRateForceInteger 1
GenericMaxChunkLength 2000
AddVoice "$language" "MALE1" "voice"
GenericLanguage "$language" "$language" "utf-8"
GenericLanguage "$language-$region" "$language" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en-us" "utf-8"
CONF
speech-dispatcher -s -t 0 -C "$speechd" >"$scratch/speechd.log" 2>&1 &
speechd_pid=$!
pids+=("$speechd_pid")
for i in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    kill -0 "$speechd_pid" 2>/dev/null && [ "$i" -lt 100 ] ||
        fail "speech-dispatcher did not come up (it said: $(tail -n 3 "$scratch/speechd.log" | tr '\n' ' '))"
    sleep 0.1
done

# Orca takes its voice's language and its own words (a window's role, a button's) from
# the locale: Hindi for a Hindi match, as on a Hindi desktop, which has its locale
# generated. The English run has Orca in C.UTF-8, whatever the caller's locale is.
orca_locale=C.UTF-8
[ "$language" = en ] || orca_locale="${language}_$region.UTF-8"
[ "$(LC_ALL=$orca_locale locale charmap 2>/dev/null)" = UTF-8 ] ||
    fail "the locale $orca_locale is not generated on this machine (scripts/setup generates it)"
orca_env=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$orca_locale")

# Orca's words for the roles the match brings, in Orca's language, as Orca itself gets
# them: the toolkit's name of a role (ATK's translations) and Orca's own name of an
# editable combo box (Orca's translations); one a line, each as it ends what Orca says
# of a control: Orca's pause puts a full stop after a letter or a digit only (not after
# a vowel sign, as in Hindi's "कॉम्बो पेटी").
roles=$(env "${orca_env[@]}" /usr/bin/python3 - <<'PY'
import locale
locale.setlocale(locale.LC_ALL, "")
import gi
gi.require_version("Atk", "1.0")
gi.require_version("Atspi", "2.0")
from gi.repository import Atk, Atspi
from orca import object_properties
words = []
for role in (Atspi.Role.FRAME, Atspi.Role.PUSH_BUTTON, Atspi.Role.COMBO_BOX,
             Atspi.Role.SPIN_BUTTON):
    words.append(Atk.role_get_localized_name(Atk.role_for_name(Atspi.role_get_name(role))))
words.append(object_properties.ROLE_EDITABLE_COMBO_BOX)
for word in words:
    print(word + ("." if word[-1:].isalnum() else ""))
PY
) || fail "Orca's words for the roles could not be read"
{ read -r frame; read -r push_button; read -r combo_box; read -r spin_button; read -r editable; } <<<"$roles"

# Orca with its own settings, logging everything it does, in a process namespace of its
# own (apart, in processes.sh), so that it starts beside a player's Orca or another
# check's: Orca 43 finds another only in the process list (no bus name, no pid file), and
# the display, buses, speech, HOME and runtime folder are this session's own already.
orca_log="$scratch/orca.log"
mkdir -p "$scratch/orca"
apart "$scratch/orca.out" env "${orca_env[@]}" orca -u "$scratch/orca" --debug-file "$orca_log"
orca_pid=$apart_pid
for i in $(seq 600); do
    [ -s "$heard" ] && break
    kill -0 "$orca_pid" 2>/dev/null && [ "$i" -lt 600 ] ||
        fail "Orca did not come up: nothing spoken in 60 s (it said: $(tail -q -n 3 "$scratch/orca.out" "$scratch/voice.err" 2>/dev/null | tr '\n' ' '))"
    sleep 0.1
done

# The player's keyboard layout, set while Orca holds the display (an X server that
# loses its last client resets to its own layout).
setxkbmap -layout "$layout" ${variant:+-variant "$variant"}
[ "$(setxkbmap -query | sed -n 's/^layout: *//p')" = "$layout" ] ||
    fail "the keyboard layout $layout could not be set"

# --- Listening --------------------------------------------------------------------

since=0        # the heard file's line count when the latest key went down
step="start"   # that key, for the failure lines
limit=40       # seconds to wait for what a step must bring: ample, even under load
misses=()      # one line for each step that did not bring what it must

# What was heard, joined up, since the latest key went down.
heard_since() {
    tail -n "+$((since + 1))" "$heard" | cut -f3- | tr -d '\n'
}

# True when each of the phrases has been heard since the latest key, in their order.
heard_in_order() {
    local text phrase
    text=$(heard_since)
    for phrase in "$@"; do
        [[ $text == *"$phrase"* ]] || return 1
        text=${text#*"$phrase"}
    done
}

miss() {
    misses+=("$*")
    echo "$who: $*" >&2
}

# Waits for the phrases to be heard since the latest key, in their order; a step the
# rest of the match builds on ends the check when they are not.
hear() {
    check "$@" || finish
}

# The same for a step the match goes on from whatever it said: it is named at the end.
check() {
    local deadline=$((SECONDS + limit))
    until heard_in_order "$@"; do
        if ((SECONDS >= deadline)); then
            miss "after $step, Orca never said \"$*\" (it said: $(heard_since | tail -c 600))"
            return 1
        fi
        sleep 0.1
    done
}

# Keys, as xdotool names them, pressed together or one after another. Orca takes a key
# pressed again within half a second as a double press (keypad Enter twice is its
# detailed where-am-I), so the next key waits out that time, as a person's would.
pressed_at=0
press() {
    local wait
    wait=$(echo "$pressed_at $(date +%s.%N)" | awk '{ d = $1 + 0.6 - $2; print (d > 0 ? d : 0) }')
    sleep "$wait"
    since=$(wc -l <"$heard")
    step="$*"
    pressed_at=$(date +%s.%N)
    xdotool key --clearmodifiers "$@"
}

# The time the words $1 had been spoken to their end, since the latest key.
heard_at() {
    tail -n "+$((since + 1))" "$heard" |
        awk -F '\t' -v words="$1" '{ text = text $3 } index(text, words) { print $1; exit }'
}

# A press whose need is timed, in English: spoken at Orca's default rate from the key
# on, until time_need has the time the need was heard.
timed_press() {
    [ "$language" != en ] || echo 0 >"$rate_file"
    press "$@"
}

# Keeps, for the end, when the latest key went down and when the need it brought, the
# words $2, was heard; $1 says which press it was.
timings=()
time_need() {
    local at
    at=$(heard_at "$2")
    if [ "$language" = en ] && [ -n "$at" ]; then
        timings+=("$1|$pressed_at|$at")
    fi
    echo 100 >"$rate_file"
}

# --- The words of the run's language ------------------------------------------------
# Every over scores 1 with no event (the probe's draws), five overs a side: the first
# innings makes 5, the chase needs 6 and ties on 5. Each function prints what the game
# must say, as a reader of the language reads it; N is the overs bowled.

plural() {  # the singular $2 when $1 is 1, else the plural $3
    if [ "$1" = 1 ]; then echo "$2"; else echo "$3"; fi
}

side1() {
    case $language in
        en | sw) echo India ;;
        hi) echo भारत ;;
        ur) echo بھارت ;;
        te) echo భారత్ ;;
    esac
}

side2() {
    case $language in
        en | sw) echo Australia ;;
        hi) echo ऑस्ट्रेलिया ;;
        ur) echo آسٹریلیا ;;
        te) echo ఆస్ట్రేలియా ;;
    esac
}

five_overs() {  # the overs box at its last entry
    case $language in
        en) echo "5 overs" ;;
        hi) echo "5 ओवर" ;;
        ur) echo "5 اوورز" ;;
        te) echo "5 ఓవర్లు" ;;
        sw) echo "ova 5" ;;
    esac
}

caption() {  # the innings window's caption, of side $1
    case $language in
        en) echo "Quillaby - $1's Innings" ;;
        hi) echo "Quillaby - $1 की पारी" ;;
        ur) echo "Quillaby - $1 کی اننگز" ;;
        te) echo "Quillaby - $1 ఇన్నింగ్స్" ;;
        sw) echo "Quillaby - Zamu ya $1" ;;
    esac
}

one_run() {  # what each over brought
    case $language in
        en) echo "1 run." ;;
        hi) echo "1 रन।" ;;
        ur) echo "1 رن۔" ;;
        te) echo "1 పరుగు." ;;
        sw) echo "Mkimbio 1." ;;
    esac
}

one_run_then() {  # an over's runs, leading into what follows them
    case $language in
        en) echo "1 run," ;;
        hi) echo "1 रन," ;;
        ur) echo "1 رن،" ;;
        te) echo "1 పరుగు," ;;
        sw) echo "Mkimbio 1," ;;
    esac
}

score() {  # after N overs, no wicket down
    local n=$1
    case $language in
        en) echo "$n for 0 after $n $(plural "$n" over overs), 1 an over." ;;
        hi) echo "$n ओवर के बाद स्कोर बिना विकेट खोए $n रन, रन रेट 1।" ;;
        ur) echo "$n $(plural "$n" اوور اوورز) کے بعد اسکور بغیر کسی نقصان کے $n، رن ریٹ 1۔" ;;
        te) echo "$n $(plural "$n" ఓవర్ ఓవర్ల) తర్వాత స్కోరు: వికెట్ నష్టపోకుండా $n, రన్ రేట్ 1." ;;
        sw) echo "Jumla $n bila kupoteza wiketi baada ya ova $n, 1 kwa ova." ;;
    esac
}

need() {  # what the chase needs after N overs
    local runs=$((6 - $1)) left=$((5 - $1))
    case $language in
        en) echo "$runs needed in $left $(plural "$left" over overs)." ;;
        hi) echo "$left ओवर में $runs रन चाहिए।" ;;
        ur) echo "درکار رنز: $runs، باقی $(plural "$left" اوور اوورز): $left۔" ;;
        te) echo "కావాల్సిన పరుగులు $runs, మిగిలిన ఓవర్లు $left." ;;
        sw) echo "Mikimbio inayohitajika: $runs; ova zilizobaki: $left." ;;
    esac
}

hand_over_need() {  # what the first side made, and what the chase needs from 5 overs
    case $language in
        en) echo "India made 5, 6 needed in 5 overs." ;;
        hi) echo "भारत ने 5 रन बनाए, 5 ओवर में 6 रन चाहिए।" ;;
        ur) echo "بھارت نے 5 رنز بنائے، 5 اوورز میں 6 رنز درکار۔" ;;
        te) echo "భారత్ జట్టు 5 పరుగులు చేసింది, 5 ఓవర్లలో 6 పరుగులు కావాలి." ;;
        sw) echo "India imepata mikimbio 5, mikimbio 6 inahitajika katika ova 5." ;;
    esac
}

chase_opens() {
    case $language in
        en) echo "Australia's innings. Aggression level 1 of 3." ;;
        hi) echo "ऑस्ट्रेलिया की पारी। आक्रामकता स्तर 1 (3 में से)।" ;;
        ur) echo "آسٹریلیا کی اننگز۔ جارحیت کا درجہ 1 (3 میں سے)۔" ;;
        te) echo "ఆస్ట్రేలియా జట్టు ఇన్నింగ్స్. దూకుడు స్థాయి 1 (3లో)." ;;
        sw) echo "Zamu ya Australia. Kiwango cha ushambuliaji 1 kati ya 3." ;;
    esac
}

board() {  # the S key in the chase after N overs
    local n=$1 made
    case $language in
        en) made="Australia: $n for 0 after $n $(plural "$n" over overs), 1 an over. India made 5." ;;
        hi) made="ऑस्ट्रेलिया: $n ओवर के बाद बिना विकेट खोए $n रन, रन रेट 1। भारत ने 5 रन बनाए।" ;;
        ur) made="آسٹریلیا: $n $(plural "$n" اوور اوورز) کے بعد اسکور بغیر کسی نقصان کے $n، رن ریٹ 1۔ بھارت نے 5 رنز بنائے۔" ;;
        te) made="ఆస్ట్రేలియా: $n $(plural "$n" ఓవర్ ఓవర్ల) తర్వాత వికెట్ నష్టపోకుండా $n, రన్ రేట్ 1. భారత్ జట్టు 5 పరుగులు చేసింది." ;;
        sw) made="Australia: jumla $n bila kupoteza wiketi baada ya ova $n, 1 kwa ova. India imepata mikimbio 5." ;;
    esac
    echo "$made $(need "$n")"
}

box() {
    case $language in
        en) echo "Overs Completed. Innings Over!" ;;
        hi) echo "ओवर पूरे हुए। पारी समाप्त!" ;;
        ur) echo "اوورز مکمل ہو گئے۔ اننگز ختم!" ;;
        te) echo "ఓవర్లు పూర్తయ్యాయి. ఇన్నింగ్స్ ముగిసింది!" ;;
        sw) echo "Ova zimekwisha. Zamu imekwisha!" ;;
    esac
}

tie() {
    case $language in
        en) echo "India and Australia tied the match." ;;
        hi) echo "भारत और ऑस्ट्रेलिया का मैच टाई रहा।" ;;
        ur) echo "بھارت اور آسٹریلیا کا میچ ٹائی ہو گیا۔" ;;
        te) echo "భారత్, ఆస్ట్రేలియా జట్ల మధ్య మ్యాచ్ టై అయింది." ;;
        sw) echo "Mechi ya India na Australia imeisha sare." ;;
    esac
}

# The news as a whole: an over of the first innings; the hand-over (the last over, what
# the chase needs, the first side's score, the chase's opening); an over of the chase
# (the over, the need, then the score); the result, after the chase's last over.
over_news() { echo "$(one_run) $(score "$1")"; }
hand_over() { echo "$(one_run_then) $(hand_over_need) $(score 5) $(chase_opens)"; }
chase_news() { echo "$(one_run_then) $(need "$1") $(score "$1")"; }
result() { echo "$(one_run) $(score 5) $(tie)"; }

# --- What it comes to ---------------------------------------------------------------

# Ends the match's processes, then names every step that missed, with the times from
# each press to the need; exits with the check's status.
finish() {
    if [ "$language" != en ]; then
        # The figures are Western digits in every language, and so is what Orca says.
        local digits
        digits=$(cut -f3- "$heard" | LC_ALL=C.UTF-8 grep -aoP '(?![0-9])\p{Nd}' | sort -u | tr -d '\n' || true)
        [ -z "$digits" ] || miss "Orca spoke digits other than 0-9: $digits"
    fi

    # Orca writes its log through a buffer: end the game, then Orca, before reading it.
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    kill "$orca_pid" 2>/dev/null || true
    local i
    for i in $(seq 50); do
        running "$orca_pid" || break
        sleep 0.1
    done
    kill -KILL "$orca_pid" 2>/dev/null || true  # an Orca that hung heeds nothing else
    wait "$orca_pid" 2>/dev/null || true
    if [ -n "${QUILLABY_SPEECH_LOG:-}" ]; then  # what Orca said, for a person to read
        grep -a "SPEECH OUTPUT" "$orca_log" >"$QUILLABY_SPEECH_LOG" || true
    fi

    # Each need, timed from Orca's record of the key press that brought it (the first
    # press Orca saw after the key was sent), or where its log has none, from the time
    # the key was sent, marked with a star.
    local report label values value
    report=$(/usr/bin/python3 - "$orca_log" "${timings[@]}" <<'PY'
import sys

presses = []
pressed = False
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if "KEYBOARD_EVENT:" in line:
        pressed = "ATSPI_KEY_PRESSED_EVENT" in line
    elif pressed and line.strip().startswith("time="):
        presses.append(float(line.split("=", 1)[1]))
        pressed = False
times = {}
for timing in sys.argv[2:]:
    label, sent, heard = timing.split("|")
    seen = [t for t in presses if t >= float(sent) - 0.05]
    start, mark = (seen[0], "") if seen else (float(sent), "*")
    times.setdefault(label, []).append("%.2f%s" % (float(heard) - start, mark))
for label, values in times.items():
    print("%s|%s" % (label, " ".join(values)))
PY
)
    # A chase press and the hand-over each bring the need within 4.0 s. The times are
    # always reported.
    while IFS='|' read -r label values; do
        [ -n "$label" ] || continue
        limit=${QUILLABY_NEED_WITHIN:-4.0}
        [ "$label" != "chase press" ] || limit=${QUILLABY_CHASE_WITHIN:-4.0}
        for value in $values; do
            if awk -v v="${value%\*}" -v limit="$limit" 'BEGIN { exit !(v > limit) }'; then
                miss "the need was heard ${value%\*} s after the $label, later than $limit s"
            fi
        done
    done <<<"$report"

    if [ ${#misses[@]} -gt 0 ]; then
        echo "$who: ${#misses[@]} step(s) missed, as listed above${report:+ (the need heard after the press, in seconds: $(echo "$report" | tr '\n' ';' | sed 's/|/: /g; s/;$//'))}" >&2
        exit 1
    fi
    echo "Orca ($language${desktop:+, $desktop}${hurried:+, hurried}) said every step as a listener hears it${report:+; the need heard after the press, in seconds: $(echo "$report" | tr '\n' ';' | sed 's/|/: /g; s/;$//')}"
    exit 0
}

# --- The match ----------------------------------------------------------------------

game_env=(QT_QPA_PLATFORM=xcb LANGUAGE="$language")
[ "$language" = en ] || game_env+=(LANG="${language}_$region.UTF-8")
[ -z "$desktop" ] || game_env+=(XDG_CURRENT_DESKTOP="$desktop")
since=$(wc -l <"$heard")
env "${game_env[@]}" "$probe" by-keys >"$scratch/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
check "Quillaby $frame" "$(side1) $editable" ||
    fail "Orca never spoke of the game's window"

# The game is one application on the accessibility bus, whatever the desktop's theme
# brings along (GNOME's gtk3 theme starts GTK, which has a bridge of its own).
entries=$(/usr/bin/python3 - "$game_pid" <<'PY'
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

english=
[ "$language" = en ] && english=yes

# The setup window. Where am I (keypad Enter, Num Lock off): Orca answers, and no
# match starts (the keys below would all go astray if one had).
if [ -n "$english" ]; then
    press KP_Enter
    hear "India $editable"
fi
press Tab
hear "$(side2) $editable"
press Tab
hear "10 $combo_box"
press Down Down Down Down Down  # to "5", the last entry
hear "$(five_overs)"
press Return
hear "$(caption "$(side1)") $frame" "$push_button"

# The first innings.
press Return
hear "$(over_news 1)"
if [ -n "$english" ]; then
    # Orca's where-am-I and its title key (Insert+keypad Enter): Orca answers them, and
    # the game plays no over (the next over is the second).
    press KP_Enter
    hear "Next Ball ${push_button}Alt+N"
    press Insert+KP_Enter
    hear "Quillaby - India's Innings"
    # The aggression bar of the first window of the run speaks as every other does.
    press Tab
    check "Aggression level 1 of 3 $spin_button" || true
    press shift+Tab
    hear "Next Ball $push_button"
fi
for over in 2 3 4; do
    press Return
    hear "$(over_news "$over")"
done

if [ -z "$hurried" ]; then
    timed_press Return  # the last over: the chase opens
    hear "$(hand_over)"
    time_need "hand-over" "$(hand_over_need)"
    # The chase's first over.
    if [ -n "$english" ]; then
        timed_press Return
    else
        press alt+57  # Alt+N, by the physical N key under the player's own layout
        step="Alt+N (the physical keys, under the $layout layout)"
    fi
    hear "$(chase_news 1)"
    time_need "chase press" "$(need 1)"
else
    # Two presses 200 ms apart: the last over and the chase's first. The second cuts the
    # hand-over's news as it starts; what it had to tell first (the last over, what the
    # first side made, what the chase needs) comes again at the head of the chase's
    # first over.
    press Return
    sleep 0.2
    xdotool key --clearmodifiers Return
    step="Return, Return 200 ms apart across the hand-over"
    hear "$(one_run_then) $(hand_over_need) $(chase_news 1)"
fi

# The chase, one over played.
if [ -n "$english" ]; then
    # Flat review (the desktop layout's keypad, Num Lock off): the line the focus is
    # on, then the line above it, the figures, then the headings above those.
    press KP_Up
    hear "Next Ball"
    press KP_Home
    hear "1 1 1 0"
    press KP_Home
    hear "Total Score Total Overs R.P.O. Wickets"
    press s
    hear "$(board 1)"
    press Tab  # the aggression bar, with what it pays
    hear "Aggression level 1 of 3 $spin_button" "Level 1 scores 1 to 3 runs an over"
    press Left  # at level 1 already: the level again
    hear "level 1 of 3."
    press Right  # up to level 2, and back to 1
    hear "level 2 of 3"
    press Left
    hear "level 1 of 3"
    press shift+Tab
    hear "Next Ball $push_button"
    # Enter held for a second, with the X server's auto-repeat: one over. Orca echoes
    # every repeat, and each echo cuts what it was saying; the over's news is told
    # again once the key is let go. The next over is then the third.
    since=$(wc -l <"$heard")
    step="Return held for a second"
    xdotool keydown Return
    sleep 1
    xdotool keyup Return
    pressed_at=$(date +%s.%N)
    hear "$(chase_news 2)"
else
    press 39  # S, by the physical S key under the player's own layout
    step="S (the physical key, under the $layout layout)"
    check "$(board 1)" || true
    press Return
    hear "$(chase_news 2)"
fi
for over in 3 4; do  # after the held Enter, the next over is the third
    timed_press Return
    hear "$(chase_news "$over")"
    time_need "chase press" "$(need "$over")"
done
press Return  # level with the target: the box
hear "$(box)"
press Return  # OK on the box: the result
hear "$(result)"
if [ -n "$english" ]; then
    press KP_Enter  # where am I, on the result window
    hear "New Match ${push_button}Alt+N"
fi
finish
