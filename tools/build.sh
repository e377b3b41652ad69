#!/usr/bin/env bash
# Configures and builds into build/: the targets named, or everything (the game, its tests and
# benchmarks). In the environment, TODOFUKEN_WARNINGS_AS_ERRORS=ON makes any warning fail the
# build, and BUILD_TESTING=OFF and TODOFUKEN_BUILD_BENCHMARKS=OFF leave out the tests and the
# benchmarks, which need packages of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DBUILD_TESTING="${BUILD_TESTING:-ON}"
    -DTODOFUKEN_BUILD_BENCHMARKS="${TODOFUKEN_BUILD_BENCHMARKS:-ON}"
    ${TODOFUKEN_WARNINGS_AS_ERRORS:+-DTODOFUKEN_WARNINGS_AS_ERRORS=$TODOFUKEN_WARNINGS_AS_ERRORS})
# Configuring is needed only for a new build folder or new settings: ninja configures again by
# itself when a CMakeLists.txt has changed.
if [ ! -f build/build.ninja ] || [ "$(cat build/.configured-with 2>/dev/null)" != "${configure[*]}" ]; then
    "${configure[@]}" >/dev/null
    echo "${configure[*]}" >build/.configured-with
fi
cmake --build build -j "$(nproc)" ${1:+--target "$@"}
