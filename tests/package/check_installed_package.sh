#!/usr/bin/env bash
# Checks the installed package as a fresh machine meets it: its file list, the desktop entry and
# metainfo validators on a copy of its files, and the version its changelog and metainfo name.
# check_installed_package.sh PACKAGE EXPECTED_FILE_LIST SCRATCH_DIR
set -euo pipefail
package=$1 expected=$2 scratch=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-query --show --showformat='${Version}' "$package") ||
    fail "$package is not installed"
echo "installed: $package $version"

echo "--- file list"
dpkg-query --listfiles "$package" | while read -r path; do [ -d "$path" ] || echo "$path"; done |
    sort >"$scratch/files.txt"
cat "$scratch/files.txt"
diff -u <(sort "$expected") "$scratch/files.txt" || fail "the package's files are not the expected ones"

# The validators look at the package's files alone, copied into a root of their own.
root="$scratch/root"
rm -rf "$root"
mkdir -p "$root"
xargs -d '\n' cp --parents --target-directory="$root" <"$scratch/files.txt"

echo "--- desktop-file-validate (hints are shown)"
desktop=("$root"/usr/share/applications/*.desktop)
report=$(desktop-file-validate "${desktop[@]}" 2>&1) || { echo "$report"; fail "desktop entry"; }
echo "$report"
! grep -E ": (error|warning):" <<<"$report" || fail "desktop entry"

echo "--- appstreamcli validate-tree"
report=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || { echo "$report"; fail "metainfo"; }
echo "$report"
! grep -E "^[EW]:" <<<"$report" || fail "metainfo"

echo "--- versions"
changelog=$(gzip -dc "/usr/share/doc/$package/changelog.gz" |
    dpkg-parsechangelog --show-field Version --file -)
release=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml | cut -d'"' -f2)
echo "package $version, changelog $changelog, metainfo release $release"
[ "$changelog" = "$version" ] && [ "$release" = "$version" ] ||
    fail "the changelog and the metainfo must name the package's version as their newest"
echo "package checks passed"
