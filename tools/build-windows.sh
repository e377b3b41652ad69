#!/usr/bin/env bash
# Builds the game for 64-bit Windows into build-windows/: the targets named, or everything (the
# program, its audio module and the audio module's tests, which ctest in build-windows/ runs
# under Wine, and the bare windows that bench/wine-table.sh compares the program with). It is
# cross-built with Debian's MinGW-w64 against the Qt and libsndfile for Windows that
# tools/windows-deps.sh builds (or those of the prefix TODOFUKEN_WINDOWS_DEPS names), with this
# machine's Qt tools, and the programs the build runs (they draw the pictures, list the shown
# text, make the sample sound) from a build for this machine in build-windows/host-tools.
# TODOFUKEN_WARNINGS_AS_ERRORS=ON in the environment makes any warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh windows
deps="${TODOFUKEN_WINDOWS_DEPS:-$(tools/windows-deps.sh)}"
werror=${TODOFUKEN_WARNINGS_AS_ERRORS:+-DTODOFUKEN_WARNINGS_AS_ERRORS=$TODOFUKEN_WARNINGS_AS_ERRORS}

# Configures a build folder only when it is new or its settings changed: ninja configures again
# by itself when a CMakeLists.txt has changed.
configure() { # FOLDER CMAKE_ARGUMENTS...
    local folder=$1
    shift
    local command=(cmake -S . -B "$folder" -G Ninja "$@")
    if [ ! -f "$folder/build.ninja" ] ||
        [ "$(cat "$folder/.configured-with" 2>/dev/null)" != "${command[*]}" ]; then
        "${command[@]}" >/dev/null
        echo "${command[*]}" >"$folder/.configured-with"
    fi
}

configure build-windows/host-tools -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTODOFUKEN_BUILD_BENCHMARKS=OFF $werror
cmake --build build-windows/host-tools -j "$(nproc)" \
    --target todofuken_asset_generator todofuken_shown_text todofuken_jingle

# pkg-config finds the Windows libraries alone, none of this machine's.
export PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig"
configure build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$deps" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTODOFUKEN_BUILD_TOOLS="$PWD/build-windows/host-tools/build-tools.cmake" \
    -DBUILD_TESTING=ON -DTODOFUKEN_BUILD_BENCHMARKS=ON $werror
cmake --build build-windows -j "$(nproc)" ${1:+--target "$@"}
