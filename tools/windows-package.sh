#!/usr/bin/env bash
# Makes what a Windows player gets from a Windows build of the game: a portable zip and an
# installer (NSIS), in OUT (BUILD/package by default) beside the folder both hold, staging/, which
# the build's install rules make (packaging/windows/). Two runs on the same build give the same
# bytes: the files' order and times are fixed, the times those of the last entry of
# debian/changelog, as in the Debian package. Prints the paths of the zip and the installer.
# windows-package.sh [BUILD [OUT]]
#   BUILD: the Windows build's folder; without it, the game is built for Windows first, into
#   build-windows/ (tools/build-windows.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${1:-}" ]; then
    "$here/tools/build-windows.sh" >&2
fi
build="$(cd "${1:-$here/build-windows}" && pwd)"
out="$(realpath -m "${2:-$build/package}")"
staging="$out/staging"
product="$build/packaging/windows/product.nsh"
[ -f "$product" ] || { echo "not a Windows build of the game: $build" >&2; exit 1; }
version="$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$product")"
name="todofuken-$version-windows-x86_64"

rm -rf "$staging" "$out/$name" "$out/$name.zip" "$out/$name-setup.exe" "$out/files.nsh"
mkdir -p "$out"
# Stripping writes the time into a program's or a DLL's header: that time, too.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$here/debian/changelog" -STimestamp)}"
cmake --install "$build" --prefix "$staging" --strip >/dev/null

# Every DLL a shipped program or DLL loads is shipped, or is one of Windows's own, which Wine
# implements under the same names, or an API set (api-ms-win-*), which the loader of Windows, and
# of Wine, maps to one of those by itself.
wine_dlls="$(find /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -name '*.dll' -printf '%f\n')"
missing="$(find "$staging" -name '*.exe' -o -name '*.dll' | xargs -d '\n' x86_64-w64-mingw32-objdump -p |
    sed -n 's/^\tDLL Name: //p' | sort -fu | grep -vi '^api-ms-win-' |
    grep -vixF -f <(find "$staging" -printf '%f\n'; echo "$wine_dlls") || true)"
[ -z "$missing" ] || { echo "DLLs loaded but not shipped: $missing" >&2; exit 1; }

find "$staging" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$staging" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

# The zip: one folder, its files in a fixed order, no extra attributes; zip writes local times.
mv "$staging" "$out/$name"
(cd "$out" && find "$name" -type f | LC_ALL=C sort |
    TZ=UTC zip --quiet -X -D --names-stdin "$out/$name.zip")
mv "$out/$name" "$staging"

# The installer installs the same files, each named once: the install and the uninstall lists are
# made here from the staging folder, in the same fixed order.
files="$out/files.nsh"
{
    echo '!macro install_files'
    find "$staging" -type d -printf '%P\n' | LC_ALL=C sort | while read -r dir; do
        echo "SetOutPath \"\$INSTDIR${dir:+/$dir}\"" | tr / '\\'
        find "$staging${dir:+/$dir}" -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/File "&"/'
    done
    echo '!macroend'
    echo '!macro uninstall_files'
    (cd "$staging" && find . -type f | LC_ALL=C sort) | sed 's|^\.|Delete "$INSTDIR|; s|$|"|' | tr / '\\'
    # The folders, the deepest first, which RMDir removes only when empty.
    (cd "$staging" && find . -mindepth 1 -type d | LC_ALL=C sort -r) |
        sed 's|^\.|RMDir "$INSTDIR|; s|$|"|' | tr / '\\'
    echo '!macroend'
} >"$files"
size_kb="$(find "$staging" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int((sum + 1023) / 1024) }')"
makensis -V2 -INPUTCHARSET UTF8 -DPRODUCT="$product" -DFILES="$files" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$out/$name-setup.exe" "$here/packaging/windows/installer.nsi" >&2

echo "$out/$name.zip"
echo "$out/$name-setup.exe"
