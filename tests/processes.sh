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
