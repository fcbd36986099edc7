#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and builds its Debian package, unpacks that
# into a scratch root, and checks that each puts the game, its launcher, its icon, its
# metainfo, its manual page and its changelog where desktops and Debian look for them,
# that the validators accept them, and that Debian's lintian finds no error or warning
# in the package.
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.quillaby.Quillaby
version=$("$build/app/quillaby" --version | cut -d' ' -f2)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check_tree() {
    local usr=$1
    echo "checking $usr"
    test -x "$usr/games/quillaby"
    local launcher="$usr/share/applications/$id.desktop"
    desktop-file-validate "$launcher"
    grep -qx "Exec=quillaby" "$launcher"
    grep -qx "Icon=$id" "$launcher"
    # X11 desktops match the windows (WM_CLASS "quillaby") to the launcher by this.
    grep -qx "StartupWMClass=quillaby" "$launcher"
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$usr/share/metainfo/$id.metainfo.xml"
    test -s "$usr/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 22 24 32 48 64 128 256; do
        local icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        # A PNG's width and height stand in its header at bytes 16 to 23.
        [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = \
          "$(printf '%08x%08x' "$size" "$size")" ]
    done
    # The manual page renders without a warning, as man-db renders it for lintian.
    local page="$usr/share/man/man6/quillaby.6.gz"
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "the manual page warns: $warnings"; return 1; }
    zcat "$page" | grep -q '^\.SH EXIT STATUS'
    zcat "$usr/share/doc/quillaby/changelog.gz" | head -n 1 | grep -q "^quillaby ($version)"
    grep -q "^License: GPL-3.0-or-later" "$usr/share/doc/quillaby/copyright"
    # gzip keeps its input's modification time in bytes 4 to 7 of its header; the
    # package's must be zero, so that the same sources build the same package.
    local gz
    while IFS= read -r -d '' gz; do
        [ "$(od -An -tx1 -j4 -N4 "$gz" | tr -d ' \n')" = 00000000 ] ||
            { echo "${gz#"$usr"/} has a time stamp in its gzip header"; return 1; }
    done < <(find "$usr" -name '*.gz' -print0)
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb=$(echo "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package depends on: $depends"
grep -q "libqt6widgets6" <<<"$depends"
grep -q "libc6" <<<"$depends"
dpkg -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "qt6-wayland" <<<"$recommends"
grep -q "fonts-noto-core" <<<"$recommends" || { echo "the package recommends no faces for the translations"; exit 1; }
# The translations are inside the packaged program, not beside it: its --help in Hindi
# (under a locale other than C, where LANGUAGE counts).
[ "$(LC_ALL=C.UTF-8 LANGUAGE=hi "$scratch/root/usr/games/quillaby" --help)" != \
  "$(LC_ALL=C.UTF-8 LANGUAGE=en "$scratch/root/usr/games/quillaby" --help)" ] ||
    { echo "the packaged program has no Hindi translation"; exit 1; }

# Debian's own checker, at its most exacting: no error and no warning.
report=$(lintian -EvIL +pedantic --info --no-tag-display-limit "$deb" 2>&1)
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
echo "lintian: ${tags:-no tags}"
if grep -qE '^[EW]: ' <<<"$tags"; then
    echo "lintian found errors or warnings in the package"
    exit 1
fi
echo "install and package checks passed"
