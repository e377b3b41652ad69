#!/usr/bin/env bash
# Checks the installer: that it asks for no administrator's rights; then, run silently in a
# private Wine prefix into a folder whose path holds Japanese characters, what it made: the files
# of the staging folder and the uninstaller, the Start-menu entry (the program it starts and the
# folder it starts it in, as the Windows shell reads them) and the entry of the installed
# programs list. Then uninstalls silently, the way that entry says, and checks that nothing of
# the install is left.
# installer_test.sh PACKAGE_DIR PRODUCT_NSH START_MENU_ENTRIES_EXE
#   PACKAGE_DIR: what tools/windows-package.sh made (the installer and staging/)
set -euo pipefail
package=$1 product=$2 start_menu_entries=$3
here="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }
define() { sed -n "s/^!define $1 \"\(.*\)\"$/\1/p" "$2"; }
installer="$(find "$package" -maxdepth 1 -name '*-setup.exe')"
[ -f "$installer" ] || fail "no installer in $package"
name="$(define NAME "$here/packaging/windows/installer.nsi")"
program="$(define PROGRAM "$product")"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$(define APP_ID "$product")"

# Windows asks for no administrator's rights: the installer's manifest says so, which Wine,
# having no such rights to give, does not heed.
grep -q -a 'requestedExecutionLevel level="asInvoker"' "$installer" ||
    fail "the installer asks for rights the user may not have"

# A prefix of the test's own, with no display.
unset DISPLAY WAYLAND_DISPLAY
source "$here/tools/private-services.sh"
start_private_wine
source "$here/packaging/windows/wine_install.sh"
wine_install_folder "$name"
# The uninstall key's values as `"Name"="value"` lines (a .reg file, which reg writes in UTF-16).
key_values() {
    run reg export "$key" 'C:\key.reg' /y >/dev/null || return 1
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/key.reg" | tr -d '\r' | grep '^"' | sort
    rm "$WINEPREFIX/drive_c/key.reg"
}
reg_string() { printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g'; }

files_before="$(prefix_files)"
run "$installer" /S "/D=$folder"

# The staging folder's files, unchanged, and the uninstaller.
[ "$(diff -r "$package/staging" "$unix_folder" 2>&1)" = "Only in $unix_folder: uninstall.exe" ] ||
    fail "the installed files are not the staging folder's and an uninstaller:
$(diff -r "$package/staging" "$unix_folder" 2>&1 | head)"

expected_entry="$name.lnk	$folder\\$program	$folder"
[ "$(run "$start_menu_entries")" = "$expected_entry" ] ||
    fail "the Start menu holds \"$(run "$start_menu_entries")\", not \"$expected_entry\""

size_kb="$(find "$package/staging" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')"
expected_values="$(sort <<EOF
"DisplayIcon"="$(reg_string "$folder\\$program,0")"
"DisplayName"="$name"
"DisplayVersion"="$(define VERSION "$product")"
"EstimatedSize"=dword:$(printf '%08x' "$size_kb")
"InstallLocation"="$(reg_string "$folder")"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="$(define PUBLISHER "$here/packaging/windows/installer.nsi")"
"QuietUninstallString"="$(reg_string "\"$folder\\uninstall.exe\" /S")"
"UninstallString"="$(reg_string "\"$folder\\uninstall.exe\"")"
EOF
)"
values="$(key_values)" || fail "no key $key"
[ "$values" = "$expected_values" ] ||
    fail "the installed programs list's entry differs: $(diff <(echo "$expected_values") <(echo "$values"))"

# As the installed programs list does it: its quiet uninstall command ("PROGRAM" ARGUMENTS).
quiet="$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' <<<"$values" | sed 's/\\\(.\)/\1/g')"
[[ "$quiet" =~ ^\"([^\"]*)\"\ (.*)$ ]] || fail "not a command: $quiet"
run "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]}
[ ! -e "$unix_folder" ] || fail "the uninstaller left $(find "$unix_folder")"
[ -z "$(run "$start_menu_entries")" ] || fail "the uninstaller left the Start-menu entry"
! key_values >/dev/null 2>&1 || fail "the uninstaller left the key $key"
[ "$(prefix_files)" = "$files_before" ] ||
    fail "the prefix's files differ from before the install: $(diff <(echo "$files_before") <(prefix_files))"
echo "installed into $folder, checked, and uninstalled without a trace"
