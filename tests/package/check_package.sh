#!/usr/bin/env bash
# Builds the .deb from the build tree and checks it as a fresh machine would meet it: lintian,
# the desktop entry and metainfo validators, its file list, its versions; then unpacks it into
# a scratch root from which the end-to-end test starts the program.
# check_package.sh BUILD_DIR OUTPUT_DIR EXPECTED_FILE_LIST
set -euo pipefail
build=$1 out=$2 expected=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "one package expected, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"
dpkg-deb --field "$deb"

echo "--- lintian (errors and warnings fail; info tags are shown)"
lintian --display-info --pedantic --fail-on error,warning "$deb" || fail "lintian"

root="$out/root"
dpkg-deb --extract "$deb" "$root"

echo "--- file list"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$out/files.txt"
cat "$out/files.txt"
diff -u <(sort "$expected") "$out/files.txt" || fail "the package's files are not the expected ones"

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
version=$(dpkg-deb --field "$deb" Version)
gzip -dc "$root/usr/share/doc/$(dpkg-deb --field "$deb" Package)/changelog.gz" >"$out/changelog"
changelog=$(dpkg-parsechangelog --show-field Version --file "$out/changelog")
release=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml | cut -d'"' -f2)
echo "package $version, changelog $changelog, metainfo release $release"
[ "$changelog" = "$version" ] && [ "$release" = "$version" ] ||
    fail "the changelog and the metainfo must name the package's version as their newest"
echo "package checks passed"
