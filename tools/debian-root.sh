#!/usr/bin/env bash
# Makes a Debian root of a suite (trixie, unstable, ...) from Debian's own packages, ready to
# build this package with its tests and to test it installed: its build dependencies, the
# dependencies of its autopkgtest, lintian and autopkgtest. Prints the path of its tarball.
# The tarball is kept in a cache on this machine and made again when debian/control, the
# autopkgtest's control file or this script changed, or when it is older than a week, as the
# suite moves on.
# debian-root.sh SUITE
set -euo pipefail
suite=$1
here="$(cd "$(dirname "$0")/.." && pwd)"
cache=/var/cache/todofuken-check
max_age_days=7
case "$suite" in "" | *[!a-z0-9-]*) echo "not a suite name: $suite" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "making a Debian root needs root" >&2; exit 1; }

# Packages in the root besides the builds' and the autopkgtest's dependencies: the checks, and
# the compositor of the scaled Wayland test with its screenshot tool and Qt's Wayland plugin.
packages=(lintian autopkgtest sway grim qt6-wayland)

key="$(cat "$here/debian/control" "$here/debian/tests/control" "$0" | sha256sum | cut -c1-16)"
tarball="$cache/$suite-$key.tar"
mkdir -p "$cache"
# Two checks on one machine make the root once.
exec 9>"$cache/$suite.lock"
flock 9
if [ -n "$(find "$tarball" -mtime "-$max_age_days" 2>/dev/null)" ]; then
    echo "$tarball"
    exit 0
fi

# The autopkgtest's dependencies but the package itself (@) and its build's (@builddeps@).
test_depends="$(sed -n '/^Depends:/,/^[A-Za-z-]*:/{s/^Depends://; /^[A-Za-z-]*:/d; p}' \
    "$here/debian/tests/control" | tr -d ' \n' | tr ',' '\n' | grep -v -e '^@' -e '^$' | paste -sd,)"

options=()
# The unstable archive this machine reaches may serve a Release file past its Valid-Until date.
case "$suite" in unstable | sid) options+=(--aptopt='Acquire::Check-Valid-Until "false"') ;; esac

echo "making a Debian $suite root in $tarball" >&2
rm -f "$cache/$suite"-*.tar "$cache/$suite.part"
cd "$here"
mmdebstrap --variant=buildd --format=tar "${options[@]}" \
    --include="$(IFS=,; echo "${packages[*]}")" \
    --customize-hook='mkdir "$1/tmp/source" && cp -r debian "$1/tmp/source/"' \
    --customize-hook='chroot "$1" apt-get build-dep --yes --no-install-recommends /tmp/source' \
    --customize-hook="chroot \"\$1\" apt-get satisfy --yes --no-install-recommends '$test_depends'" \
    --customize-hook='rm -r "$1/tmp/source"' \
    "$suite" "$cache/$suite.part" http://deb.debian.org/debian >&2
mv "$cache/$suite.part" "$tarball"
echo "$tarball"
