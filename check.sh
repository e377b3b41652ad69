#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and widget tests
# offscreen, the end-to-end tests in a private X server with a private sound server whose only
# output is a null sink that the tests record.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh" test
TODOFUKEN_WARNINGS_AS_ERRORS=ON "$here/tools/build.sh"

# A private X server, and a private sound server whose null sink the tests record.
source "$here/tools/private-services.sh"
start_private_x_server 1024x768x24
start_private_sound_server

# The committed map data must be what the preparation tool makes from its packages.
"$here/tools/prepare-assets/check.sh"

cd "$here/build"
ctest --output-on-failure -j 2
"$here/tools/check-sanitized.sh"

# The Debian package: built twice and compared, linted, and tested as installed.
"$here/tools/check-package.sh"
