#!/usr/bin/env bash
# Installs the Debian packages that are missing: "game" for building and playing, "test" for
# that and everything the tests and benchmarks use, the Windows build's included (X server, its
# monitor set-up, pointer driver and XTest client library, sound server, Wayland compositor and Qt's Wayland
# plugin, clang for the sanitizer build
# and the fuzzer, clang-format, the Debian package's build and checks, and mmdebstrap, which makes
# the roots of Debian suites to check the package in), or "windows" for the Windows build, its
# packages and their tests under Wine: Debian's MinGW-w64, the tools that fetch and unpack
# Debian's sources, NSIS, zip and Wine.
set -euo pipefail

game_packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-qpa-plugins
    libgl-dev libxcb1-dev libpulse-dev libsndfile1-dev fonts-noto-cjk fonttools)
test_packages=(libgtest-dev libbenchmark-dev libxcb-xtest0-dev xvfb xdotool dbus-x11
    x11-xserver-utils pulseaudio pulseaudio-utils weston qt6-wayland debhelper lintian autopkgtest
    blhc piuparts
    pipewire pipewire-pulse wireplumber dbus-daemon dbus-bin at-spi2-core
    desktop-file-utils appstream clang libclang-rt-dev clang-format mmdebstrap)
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev nsis zip wine wine64)

packages=("${game_packages[@]}")
case "${1:-game}" in
test)
    packages+=("${test_packages[@]}")
    # The asset preparation check needs node and npm; use any that is already installed.
    command -v npm >/dev/null || packages+=(nodejs npm)
    packages+=("${windows_packages[@]}")
    ;;
windows) packages+=("${windows_packages[@]}") ;;
game) ;;
*) echo "unknown set of packages: $1" >&2; exit 2 ;;
esac

# Nothing to look up when the same list was found complete before and no package has been
# installed or removed since.
stamp="$(dirname "$0")/../build/.installed-${1:-game}"
if [ -f "$stamp" ] && [ "$stamp" -nt /var/lib/dpkg/status ] && [ "$(cat "$stamp")" = "${packages[*]}" ]; then
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
mkdir -p "$(dirname "$stamp")"
echo "${packages[*]}" >"$stamp"
