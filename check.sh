#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: the
# unit and widget tests offscreen, the end-to-end tests on private X, sound and Wayland servers
# that the tests start themselves; then the whole suite again under the sanitizers; then the
# Debian package, here and on Debian 13; and the game for Windows, built from Debian's sources
# and installed and played under Wine. Fails too if a step wrote into the source tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
# Each step's start, with the time since the check began: where the time goes.
step() { printf -- '=== %s, at %d min %02d s\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }
step "installing what is missing"
"$here/tools/install-deps.sh" test
# The Debian 13 root that the package is checked in at the end is mostly downloads and unpacking,
# made meanwhile in the background (at once when its cache is fresh).
trixie_root_log="$(mktemp)"
"$here/tools/debian-root.sh" trixie >"$trixie_root_log" 2>&1 &
trixie_root_maker=$!
# So are Qt and libsndfile for Windows, built from Debian's sources: long, so at a lower priority,
# and the Windows checks wait for them.
windows_deps_log="$(mktemp)"
nice "$here/tools/windows-deps.sh" >"$windows_deps_log" 2>&1 &
windows_deps_maker=$!
tree_before="$(git status --porcelain)"
step "formatting, then the build"
"$here/tools/check-format.sh"
TODOFUKEN_WARNINGS_AS_ERRORS=ON "$here/tools/build.sh"

step "the map data"
# The committed map data must be what the preparation tool makes from its packages.
"$here/tools/prepare-assets/check.sh"

step "the tests"
(cd "$here/build" && ctest --output-on-failure -j 2)
# The game for Windows, built and checked under Wine meanwhile in the background: it names its
# installer to build/ for its own test, which the tests above must not run.
step "the game for Windows in the background; the tests under the sanitizers"
windows_log="$(mktemp)"
"$here/tools/check-windows.sh" >"$windows_log" 2>&1 &
windows_checker=$!
"$here/tools/check-sanitized.sh"

step "the Debian package"
# The Debian package: built twice and compared, linted, and tested as installed.
"$here/tools/check-package.sh"

step "the package on Debian 13"
# The package on Debian 13: built with its tests, linted, played and tested installed.
wait "$trixie_root_maker" ||
    { cat "$trixie_root_log" >&2; echo "FAIL: making the Debian trixie root" >&2; exit 1; }
rm "$trixie_root_log"
"$here/tools/check-debian.sh" trixie

step "the game for Windows"
wait "$windows_deps_maker" ||
    { cat "$windows_deps_log" >&2; echo "FAIL: building Qt and libsndfile for Windows" >&2; exit 1; }
rm "$windows_deps_log"
wait "$windows_checker" || { cat "$windows_log" >&2; echo "FAIL: the game for Windows" >&2; exit 1; }
grep -E 'tests passed|installed into|Test +#' "$windows_log"
rm "$windows_log"

if [ "$(git status --porcelain)" != "$tree_before" ]; then
    echo "the checks changed the source tree:" >&2
    git status --short >&2
    exit 1
fi
step "all checks passed"
