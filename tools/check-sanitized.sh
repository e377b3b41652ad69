#!/usr/bin/env bash
# Builds everything a second time into build-asan, with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole suite there: every finding fails, the leak check
# runs at the end of every process, asserts are checked, and the fuzz targets replay their seeds
# and fuzz for a while. The benchmarks are left out: they are not run here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Exported, so that the program the end-to-end tests start is checked the same way; the build
# needs them too, as it runs the instrumented picture generator.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTODOFUKEN_SANITIZE=ON -DBUILD_TESTING=ON \
    -DTODOFUKEN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-asan" -j "$(nproc)"
cd "$root/build-asan"
# The package's checks judge the .deb that ships, and a package of this build is not one: it
# carries the sanitizers' runtime and none of the fortified calls. The plain build runs them.
ctest --output-on-failure -j 2 --label-exclude package
