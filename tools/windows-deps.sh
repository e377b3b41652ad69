#!/usr/bin/env bash
# Builds what the game needs on 64-bit Windows from the Debian sources of the versions this
# machine has: libsndfile (WAV and its other built-in formats, no codec libraries) and Qt's Core,
# Gui and Widgets with the Windows platform plugin, with only the features the game uses, both as
# DLLs (the LGPL is then met by shipping them as they are), cross-compiled with Debian's MinGW-w64
# (POSIX threads). The host's Qt tools (moc, rcc, uic) serve the cross build. Prints the prefix
# they are installed in. The prefix is kept in a cache on this machine and made again when a
# source version, the compiler, this script or its patches change; an interrupted build resumes.
# windows-deps.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache=/var/cache/todofuken-check
target=x86_64-w64-mingw32
[ "$(id -u)" -eq 0 ] || { echo "building the Windows libraries needs root (for their cache)" >&2; exit 1; }

installed_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version="$(installed_version qt6-base-dev)"
sndfile_version="$(installed_version libsndfile1-dev)"
compiler="$(dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)"
shopt -s nullglob
patches=("$here"/tools/windows/*.patch)
shopt -u nullglob
key="$({ echo "$qt_version $sndfile_version $compiler"; cat "$0" "${patches[@]}"; } | sha256sum | cut -c1-16)"
prefix="$cache/windows-$key"
work="$cache/windows-$key.work"
mkdir -p "$cache"
# Two checks on one machine make the prefix once.
exec 9>"$cache/windows.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$work" "$prefix"
echo "building the Windows libraries into $prefix" >&2

# apt-get source with a private configuration: the machine's own archives, as source archives.
fetch_source() { # PACKAGE VERSION: unpacked into $work/PACKAGE, with our PACKAGE-*.patch applied
    local package=$1 version=$2 apt=$work/apt
    [ -f "$work/$package/.unpacked" ] && return
    local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
    if [ ! -d "$apt/lists" ]; then
        mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache"
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list" 2>/dev/null || true
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -e "$f" ] && sed 's/^Types:.*\<deb\>.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
        done
        apt-get "${options[@]}" update -q >&2
    fi
    rm -rf "$work/download" "$work/$package"
    mkdir "$work/download"
    (cd "$work/download" && apt-get "${options[@]}" source -q --download-only "$package=$version" >&2)
    dpkg-source -x "$work/download"/*.dsc "$work/$package" >&2
    for patch in "${patches[@]}"; do
        case "$(basename "$patch")" in "$package"-*) patch -d "$work/$package" -p1 <"$patch" >&2 ;; esac
    done
    rm -r "$work/download"
    touch "$work/$package/.unpacked"
}

# CMake's options for the cross compiler, finding libraries and headers in the prefix only.
toolchain=(-DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64
    -DCMAKE_C_COMPILER="$target-gcc-posix" -DCMAKE_CXX_COMPILER="$target-g++-posix"
    -DCMAKE_RC_COMPILER="$target-windres" -DCMAKE_AR="$(command -v "$target-ar")"
    -DCMAKE_RANLIB="$(command -v "$target-ranlib")" -DCMAKE_STRIP="$(command -v "$target-strip")"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY)
build_and_install() { # BUILD_DIR
    nice cmake --build "$1" -j2 >&2
    cmake --install "$1" --strip >&2
}
if [ ! -f "$prefix/.sndfile" ]; then
    fetch_source libsndfile "$sndfile_version"
    cmake -S "$work/libsndfile" -B "$work/libsndfile-build" -G Ninja "${toolchain[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF >&2
    build_and_install "$work/libsndfile-build"
    touch "$prefix/.sndfile"
fi

# Qt's modules and features the game does not use are left out, to cut the build's time.
# Direct2D would add a platform plugin of its own; without it the DirectWrite font database is
# not built, and DirectWrite 3 must be off too, or the Windows plugin asks for that database.
# Debian's source has no Wintab headers, which tablet events need. Qt Widgets is built whole: it
# does not build with most of its parts left out (6.4 includes their headers in places).
qt_options=(-release -shared -xplatform win32-g++ -qt-host-path /usr -prefix "$prefix"
    -nomake examples -nomake tests -no-pkg-config -no-opengl -no-dbus -no-icu -no-freetype -no-zstd
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -no-libjpeg -no-gif
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent
    -no-feature-androiddeployqt)
for feature in network sql xml printsupport testlib concurrent sharedmemory systemsemaphore \
    ico imageformat_ppm imageformat_xbm imageformat_xpm movie picture pdf systemtrayicon \
    sessionmanager vulkan textmarkdownreader textmarkdownwriter textodfwriter whatsthis \
    undocommand undostack undogroup; do
    qt_options+=("-no-feature-$feature")
done

if [ ! -f "$prefix/.complete" ]; then
    fetch_source qt6-base "$qt_version"
    mkdir -p "$work/qt-build"
    if [ ! -f "$work/qt-build/build.ninja" ]; then
        (cd "$work/qt-build" && "$work/qt6-base/configure" "${qt_options[@]}" -- "${toolchain[@]}" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
    fi
    build_and_install "$work/qt-build"
    touch "$prefix/.complete"
fi
rm -rf "$work"
find "$cache" -maxdepth 1 -name 'windows-*' ! -name "windows-$key" -exec rm -rf {} +
echo "$prefix"
