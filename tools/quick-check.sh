#!/usr/bin/env bash
# The fast loop: builds what changed and runs the unit and widget tests, in seconds. The test
# command (check.sh) remains the whole check.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh todofuken_quick_tests
cd build
ctest --output-on-failure -j "$(nproc)" -L 'unit|widget' "$@"
