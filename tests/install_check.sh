#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds its Debian package, unpacks that
# into a scratch root, and checks that each puts the game, its launcher, its icon and
# its metainfo where desktops look for them, and that the validators accept them.
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.quillaby.Quillaby
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check_tree() {
    local usr=$1
    echo "checking $usr"
    test -x "$usr/bin/quillaby"
    local launcher="$usr/share/applications/$id.desktop"
    desktop-file-validate "$launcher"
    grep -qx "Exec=quillaby" "$launcher"
    grep -qx "Icon=$id" "$launcher"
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
echo "install and package checks passed"
