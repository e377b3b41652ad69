#!/usr/bin/env bash
# Makes a private 64-bit Wine prefix for the Windows tests and prints the path of its tarball, kept
# in the cache of this machine and made again when Wine or this script changes. The prefix shows
# the Windows programs in it at the given dots per inch (96, Windows's 100 %, by default; 144 is
# its 150 %). Nothing of it points outside itself: its user folders (Desktop, Documents...) are
# its own, not links into a home folder, and Wine makes no menu entries or file associations
# for the desktop. It needs no display.
# wine-prefix.sh [DPI]
set -euo pipefail
dpi=${1:-96}
case "$dpi" in "" | *[!0-9]*) echo "not a number of dots per inch: $dpi" >&2; exit 2 ;; esac
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tools/tarball-cache.sh"

# Runs in a process of its own (cached_tarball's), which its trap cleans up after.
make_prefix() { # TARBALL
    work="$(mktemp -d)"
    export WINEPREFIX="$work/prefix" WINEARCH=win64 HOME="$work/home" WINEDEBUG=-all
    trap 'wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
    mkdir "$HOME"
    # No menu entries or file associations; no offer to install Wine's .NET and browser engine.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot --init
    env -u DISPLAY -u WAYLAND_DISPLAY wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver --wait
    find "$WINEPREFIX/drive_c/users" -type l -lname "$HOME*" -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
    tar --create --file "$1" --directory "$WINEPREFIX" .
}

key="$( (wine --version; cat "$0" "$here/tools/tarball-cache.sh") | sha256sum | cut -c1-16)"
cached_tarball "wine-prefix-$dpi" "$key" tar 36500 make_prefix
