#!/usr/bin/env bash
# Plays a real game some way on a private X server and copies the picture it takes to
# docs/screenshot.png, the README's and the metainfo's picture of a game. Tests never write
# there themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh e2e_screenshot_test
(cd build && ctest --output-on-failure -R '^e2e_screenshot_test$')
cp build/tests/e2e/screenshot.png docs/screenshot.png
echo "docs/screenshot.png refreshed"
