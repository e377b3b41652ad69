#!/usr/bin/env bash
# Configures and builds into build/: the targets named, or everything (the game, its tests and
# benchmarks). TODOFUKEN_WARNINGS_AS_ERRORS=ON in the environment makes any warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${TODOFUKEN_WARNINGS_AS_ERRORS:+-DTODOFUKEN_WARNINGS_AS_ERRORS=$TODOFUKEN_WARNINGS_AS_ERRORS} >/dev/null
cmake --build build -j "$(nproc)" ${1:+--target "$@"}
