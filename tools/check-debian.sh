#!/usr/bin/env bash
# Builds and checks the Debian package on another Debian suite (trixie, unstable, ...), in a
# root of that suite made from Debian's own packages (tools/debian-root.sh): the package built
# with its unit and widget tests, lintian on it, the end-to-end tests of the suite's Qt played on
# a private X server and sound server, from the build's own tree, and the package's autopkgtest
# with it installed in the root.
# check-debian.sh SUITE
set -euo pipefail
suite=$1
here="$(cd "$(dirname "$0")/.." && pwd)"
fail() { echo "FAIL ($suite): $*" >&2; exit 1; }

# The tests of the package's build tree that run in the root, after the build's own unit and
# widget tests: a game played with real pointer events and its sound heard, and the game on a
# Wayland compositor scaled by 1.5, whose scale Qt takes from 6.5 on. Each must run and pass; the
# build registers the second only where it finds what it needs. A test that needs more packages
# names them in tools/debian-root.sh.
root_tests=(e2e_main_window_test e2e_wayland_fractional_test)

tarball="$("$here/tools/debian-root.sh" "$suite")"
work="$(mktemp -d "/var/tmp/todofuken-$suite.XXXXXX")"
trap 'rm -rf --one-file-system "$work"' EXIT
root="$work/root"
mkdir "$root"
tar --extract --numeric-owner --file "$tarball" --directory "$root"
"$here/tools/export-tree.sh" "$root/build/todofuken"
in_root() { "$here/tools/debian-root-run.sh" "$root" "$@"; }

echo "--- $suite: the package built with its unit and widget tests"
in_root sh -c "cd /build/todofuken && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc" \
    >"$work/build.log" 2>&1 || { tail -n 200 "$work/build.log"; fail "dpkg-buildpackage"; }
grep -E '^[0-9]+% tests passed' "$work/build.log"

echo "--- $suite: lintian on the source package and the binaries (info tags are shown)"
in_root sh -c 'lintian --pedantic --display-info --fail-on error,warning /build/*.changes' ||
    fail "lintian"

echo "--- $suite: tests in the package's build tree: ${root_tests[*]}"
in_root sh -c 'cd /build/todofuken && tools/run-named-tests.sh obj-* "$@"' sh "${root_tests[@]}" ||
    fail "tests in the build tree"

echo "--- $suite: autopkgtest, the package installed in the root"
in_root sh -c 'autopkgtest /build/*.changes -- null' || fail "autopkgtest"
echo "$suite checks passed"
