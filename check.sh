#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: the
# unit and widget tests offscreen, the end-to-end tests on private X, sound and Wayland servers
# that the tests start themselves; then the whole suite again under the sanitizers. Fails too if
# a step wrote into the source tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
"$here/tools/install-deps.sh" test
tree_before="$(git status --porcelain)"
"$here/tools/check-format.sh"
TODOFUKEN_WARNINGS_AS_ERRORS=ON "$here/tools/build.sh"

# The committed map data must be what the preparation tool makes from its packages.
"$here/tools/prepare-assets/check.sh"

(cd "$here/build" && ctest --output-on-failure -j 2)
"$here/tools/check-sanitized.sh"

# The Debian package: built twice and compared, linted, and tested as installed.
"$here/tools/check-package.sh"

if [ "$(git status --porcelain)" != "$tree_before" ]; then
    echo "the checks changed the source tree:" >&2
    git status --short >&2
    exit 1
fi
