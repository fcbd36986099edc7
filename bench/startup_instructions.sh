#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against the bare window showing the same texts, counted as the
# instructions each runs from exec to its first paint (callgrind, which counts the same on
# every run, however busy the machine), in English and every translation. Prints one row
# of a Markdown table: each language's game over bare window.
# Usage: startup_instructions.sh GAME BARE LABEL [LANGUAGE...]; the programs run on the
# platform QT_QPA_PLATFORM names (offscreen unless set), so that in a desktop session
# (tests/desktop_session.sh, with QT_QPA_PLATFORM=xcb) they meet its accessibility bus.
set -euo pipefail
game=$1 bare=$2 label=$3
shift 3
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en hi bn ur ta te mr gu kn ml pa af sw)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The instructions one program runs to its first paint in one language.
count() {
    local program=$1 language=$2 out=$3
    env QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILLABY_REPORT_FIRST_PAINT=1 \
        LC_ALL=C.UTF-8 LANGUAGE="$language" \
        valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>&1 || true
    grep -m1 '^summary:' "$out" | awk '{print $2}'
}

pids=()
for language in "${languages[@]}"; do
    (
        game_count=$(count "$game" "$language" "$scratch/game.$language")
        bare_count=$(count "$bare" "$language" "$scratch/bare.$language")
        echo "$game_count $bare_count" >"$scratch/$language"
    ) &
    pids+=($!)
done
wait "${pids[@]}"

header="| |"
rule="|---|"
row="| $label |"
for language in "${languages[@]}"; do
    read -r game_count bare_count <"$scratch/$language"
    [ -n "$game_count" ] && [ -n "$bare_count" ] || {
        echo "startup_instructions: $language did not reach its first paint" >&2
        exit 1
    }
    header+=" $language |"
    rule+="---|"
    row+=" $(awk -v g="$game_count" -v b="$bare_count" 'BEGIN { printf "%.3f", g / b }') |"
done
echo "$header"
echo "$rule"
echo "$row"
