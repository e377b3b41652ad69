#!/usr/bin/env bash
# Installs the Windows game with its installer, silently, into a private Wine prefix that shows
# Windows programs at 144 dots per inch (Windows's 150 %), on a private X server of its own with
# room for the main window at that size; runs the test program with the installed folder named
# in TODOFUKEN_WINE_GAME_FOLDER; then uninstalls the game silently and fails unless the prefix's
# files are those from before the install. The sound server is the caller's (the tests' private
# one).
# installed_game_test.sh INSTALLER TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
installer=$1
shift
here="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$installer" ] || fail "no installer at \"$installer\""
name="$(sed -n 's/^!define NAME "\(.*\)"$/\1/p' "$here/packaging/windows/installer.nsi")"

source "$here/tools/private-services.sh"
# At 150 % the main window is 966 x 918 device pixels, at 266, 83.
start_private_x_server 1536x1152x24
start_private_wine 144
source "$here/packaging/windows/wine_install.sh"
wine_install_folder "$name"

files_before="$(prefix_files)"
run "$installer" /S "/D=$folder"
status=0
TODOFUKEN_WINE_GAME_FOLDER="$unix_folder" "$@" || status=$?

run "$folder\\uninstall.exe" /S
[ ! -e "$unix_folder" ] || fail "the uninstaller left $(find "$unix_folder")"
[ "$(prefix_files)" = "$files_before" ] ||
    fail "the prefix's files differ from before the install: $(diff <(echo "$files_before") <(prefix_files))"
exit "$status"
