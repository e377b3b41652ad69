#!/usr/bin/env bash
# Installs what is missing, builds the game and its sample sound and starts it. The game plays
# "seikai2.wav" from the folder it is started in: the folder play.sh is called from when that
# holds its own seikai2.wav, otherwise the folder of the build's sample sound. A file that
# cannot be played gives a built-in chime instead.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh" game
BUILD_TESTING=OFF TODOFUKEN_BUILD_BENCHMARKS=OFF "$here/tools/build.sh" todofuken todofuken_sample_sound
[ -e seikai2.wav ] || cd "$here/build/packaging"
exec "$here/build/ui/todofuken"
