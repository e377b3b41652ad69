#!/usr/bin/env bash
# Makes a Debian root of a suite (bookworm, trixie, unstable, ...) from Debian's own packages and
# prints the path of its tarball. Two kinds:
#   build (the default): ready to build this package with its tests and to test it installed:
#     its build dependencies, the dependencies of its autopkgtest, lintian and autopkgtest;
#   plain: a minimal root as piuparts takes it, with only eatmydata added (piuparts runs dpkg
#     through it to spare the disk's syncs), as a gzip tarball.
# The tarball is kept in a cache on this machine and made again when what it is made from
# changed (this script, and for a build root debian/control and the autopkgtest's control file),
# or when it is older than a week, as the suite moves on.
# debian-root.sh SUITE [build|plain]
set -euo pipefail
suite=$1
kind=${2:-build}
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tools/tarball-cache.sh"
case "$suite" in "" | *[!a-z0-9-]*) echo "not a suite name: $suite" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "making a Debian root needs root" >&2; exit 1; }

options=()
case "$kind" in
build)
    # Packages in the root besides the builds' and the autopkgtest's dependencies: the checks,
    # and the compositor of the scaled Wayland test with its screenshot tool and Qt's Wayland
    # plugin.
    packages=(lintian autopkgtest sway grim qt6-wayland)
    # The autopkgtest's dependencies but the package itself (@) and its build's (@builddeps@).
    test_depends="$(sed -n '/^Depends:/,/^[A-Za-z-]*:/{s/^Depends://; /^[A-Za-z-]*:/d; p}' \
        "$here/debian/tests/control" | tr -d ' \n' | tr ',' '\n' | grep -v -e '^@' -e '^$' |
        paste -sd,)"
    options+=(--variant=buildd --include="$(IFS=,; echo "${packages[*]}")"
        --customize-hook='mkdir "$1/tmp/source" && cp -r debian "$1/tmp/source/"'
        --customize-hook='chroot "$1" apt-get build-dep --yes --no-install-recommends /tmp/source'
        --customize-hook="chroot \"\$1\" apt-get satisfy --yes --no-install-recommends '$test_depends'"
        --customize-hook='rm -r "$1/tmp/source"')
    made_from=("$here/debian/control" "$here/debian/tests/control" "$0")
    extension=tar
    ;;
plain)
    options+=(--variant=minbase --include=eatmydata)
    made_from=("$0")
    extension=tar.gz
    ;;
*) echo "not a kind of root: $kind" >&2; exit 2 ;;
esac
# The unstable archive this machine reaches may serve a Release file past its Valid-Until date.
case "$suite" in unstable | sid) options+=(--aptopt='Acquire::Check-Valid-Until "false"') ;; esac
# Debian's archive where this machine's apt finds it.
mirror="$(apt-get indextargets --format '$(SITE)' 'Origin: Debian' 'Label: Debian' | head -n 1)"
[ -n "$mirror" ] || { echo "this machine's apt knows no Debian archive" >&2; exit 1; }

# Runs in a process of its own (cached_tarball's).
make_root() { # TARBALL
    echo "making a Debian $suite root in $1" >&2
    cd "$here"
    mmdebstrap --format=tar "${options[@]}" "$suite" "$1" "$mirror"
}
key="$( (cat "${made_from[@]}" "$here/tools/tarball-cache.sh"; echo "$mirror") | sha256sum | cut -c1-16)"
cached_tarball "$suite-$kind" "$key" "$extension" 7 make_root
