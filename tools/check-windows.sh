#!/usr/bin/env bash
# The Windows checks, once the Linux build (build/, tools/build.sh) is made: builds the game for
# Windows with warnings as errors (tools/build-windows.sh), then runs the Windows build's tests under
# Wine: the audio module's unit tests, the zip and the installer made twice with the same bytes,
# the installer's silent install and uninstall. Last, the Linux build's end-to-end test installs
# the game with that installer into a private Wine prefix at 150 % and plays it there
# (tests/wine/). Fails on any failure, and unless the game test ran and passed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
[ -f build/build.ninja ] || { echo "no Linux build in build/: run tools/build.sh first" >&2; exit 1; }

TODOFUKEN_WARNINGS_AS_ERRORS=ON tools/build-windows.sh
(cd build-windows && ctest --output-on-failure)

# The installer that the Windows build's tests made and checked.
installer="$(find "$here/build-windows/packaging/windows/package" -maxdepth 1 -name '*-setup.exe')"
[ -f "$installer" ] || { echo "FAIL: the Windows build's tests made no installer" >&2; exit 1; }
# Named for this run only: the Linux build's own ctest does not install and play the game.
trap 'cmake -S . -B build -DTODOFUKEN_WINDOWS_INSTALLER= >/dev/null' EXIT
cmake -S . -B build -DTODOFUKEN_WINDOWS_INSTALLER="$installer" >/dev/null
cmake --build build --target e2e_wine_game_test
tools/run-named-tests.sh build e2e_wine_game_test
