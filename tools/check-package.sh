#!/usr/bin/env bash
# Builds the Debian package the Debian way and checks it: two builds of the same tree, in two
# folders at two times, must give the same bytes; blhc finds Debian's hardening flags on every
# compile and link of the first build's log; lintian checks the source package and the binaries;
# piuparts installs, removes and purges the binaries in a plain root of this machine's Debian
# release and finds nothing left behind; and the package's autopkgtest runs against the binaries
# of the first build, installed on this machine (autopkgtest's null runner). The package is
# removed again afterwards unless it was installed before.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/todofuken-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# dpkg-buildpackage FOLDER [ARGUMENTS...]: a build of a fresh export in FOLDER/todofuken; its log
# is shown only when it fails. It compiles everything afresh: a compiler cache that rewrites
# paths relative to its base folder would put the build's folder into the program's assertion
# texts, and hide that from the comparison.
build_package() {
    local folder=$1
    shift
    "$here/tools/export-tree.sh" "$folder/todofuken"
    (cd "$folder/todofuken" && CCACHE_DISABLE=1 dpkg-buildpackage -us -uc "$@") >"$folder/build.log" 2>&1 ||
        { tail -n 200 "$folder/build.log"; fail "dpkg-buildpackage in $folder"; }
}

# The differing members of two packages, when diffoscope is not there to say more.
show_members_that_differ() {
    local a="$work/differ/a" b="$work/differ/b"
    rm -rf "$work/differ"
    dpkg-deb --raw-extract "$1" "$a"
    dpkg-deb --raw-extract "$2" "$b"
    diff -u <(dpkg-deb --contents "$1") <(dpkg-deb --contents "$2") || true
    diff -r --brief "$a" "$b" || true
}

# The plain root that piuparts starts from is mostly downloads and unpacking, made meanwhile in
# the background (at once when its cache is fresh).
release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
"$here/tools/debian-root.sh" "$release" plain >"$work/plain-root" 2>"$work/plain-root.log" &
plain_root_maker=$!

echo "--- first build: source and binaries, with the tests, every command in the log"
DH_VERBOSE=1 build_package "$work/first"
echo "--- blhc on the first build's log"
blhc --debian --all "$work/first/build.log" || fail "blhc"

# piuparts needs only the first build's binaries: it runs in its root while the second build does.
wait "$plain_root_maker" || { cat "$work/plain-root.log" >&2; fail "making the plain root"; }
piuparts --basetgz="$(cat "$work/plain-root")" --distribution="$release" --keep-sources-list \
    "$work"/first/*.deb >"$work/piuparts.log" 2>&1 &
piuparts_run=$!

echo "--- second build: binaries only, elsewhere, later, without the tests"
DEB_BUILD_OPTIONS=nocheck build_package "$work/second-build" -b

echo "--- reproducibility"
for first in "$work"/first/*.deb; do
    second="$work/second-build/$(basename "$first")"
    [ -f "$second" ] || fail "the second build made no $(basename "$first")"
    if cmp --silent "$first" "$second"; then
        echo "$(basename "$first"): identical"
    else
        if command -v diffoscope >/dev/null; then
            diffoscope "$first" "$second" || true
        else
            show_members_that_differ "$first" "$second"
        fi
        fail "two builds of $(basename "$first") differ"
    fi
done

echo "--- lintian on the source package and the binaries (info tags are shown)"
changes=("$work"/first/*.changes)
lintian --pedantic --display-info --fail-on error,warning "${changes[@]}" || fail "lintian"

echo "--- piuparts in a plain Debian $release root"
wait "$piuparts_run" || { tail -n 100 "$work/piuparts.log"; fail "piuparts"; }
tail -n 2 "$work/piuparts.log"

echo "--- autopkgtest, the package installed on this machine"
installed_before="$(dpkg-query --show --showformat='${Status}' todofuken 2>/dev/null || true)"
status=0
autopkgtest "${changes[@]}" -- null || status=$?
if [ "$installed_before" != "install ok installed" ]; then
    dpkg --purge todofuken >/dev/null
fi
[ "$status" -eq 0 ] || fail "autopkgtest"
echo "package checks passed"
