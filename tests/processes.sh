# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that start real components: each process a script starts
# goes into `pids` and is ended by its pid when the script exits, the last started
# first, and its scratch folder is removed. Set `who` to the script's name for its
# one-line failure. With QUILLABY_KEEP_SCRATCH set to a folder, the scratch folder is
# copied there first, for a person to read the logs.
pids=()
scratch=$(mktemp -d)
# True while the process $1 runs (an ended one that is not yet waited for does not).
running() {
    local state
    state=$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
}

stop_all() {
    local pid i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do  # the last started first
        kill "${pids[i]}" 2>/dev/null || true
    done
    # Five seconds each to end; one that has hung heeds only SIGKILL.
    for pid in "${pids[@]}"; do
        for i in $(seq 50); do
            running "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "${QUILLABY_KEEP_SCRATCH:-}" ]; then
        mkdir -p "$QUILLABY_KEEP_SCRATCH"
        cp -a "$scratch" "$QUILLABY_KEEP_SCRATCH/" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop_all EXIT
# Ended from outside (a timeout, Ctrl+C), the script still ends what it started.
trap 'exit 143' TERM
trap 'exit 130' INT

fail() {
    echo "$who: $*" >&2
    exit 1
}

# Runs Orca (the command $2...) in the background in a user and process namespace of its
# own, with its output to the file $1, and sets `apart_pid` to its pid as seen here. Orca
# will not start while `pgrep -u UID -x orca` finds another Orca of the user; there it
# sees no process but its own. The user's own ID is kept inside (not root), as the
# buses check the ID a client gives. The command is the namespace's first process, to
# be ended by apart_pid: unshare passes no signal on (ended itself, it ends the command).
apart() {
    local out=$1 refused i
    shift
    local namespace=(unshare --user --map-user="$(id -u)" --map-group="$(id -g)" --pid --fork --mount-proc)
    refused=$("${namespace[@]}" true 2>&1) ||
        fail "this machine refuses the process namespace Orca needs to run apart from any other Orca (${namespace[*]}: $refused)"
    "${namespace[@]}" --kill-child "$@" >"$out" 2>&1 &
    pids+=($!)
    for i in $(seq 100); do
        apart_pid=$(pgrep -P "${pids[-1]}") && break
        [ "$i" -lt 100 ] || fail "Orca did not start in its process namespace"
        sleep 0.1
    done
    pids+=("$apart_pid")
}
