# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that start real components: each process a script starts
# goes into `pids` and is ended by its pid when the script exits, with its scratch
# folder. Set `who` to the script's name for its one-line failure.
pids=()
scratch=$(mktemp -d)
stop_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_all EXIT

fail() {
    echo "$who: $*" >&2
    exit 1
}
