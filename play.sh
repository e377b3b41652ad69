#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The correct-answer sound is
# "seikai2.wav" in the folder the game is started from; without it a built-in chime plays.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh" game
"$here/tools/build.sh" todofuken
exec "$here/build/ui/todofuken"
