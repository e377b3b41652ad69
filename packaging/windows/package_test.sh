#!/usr/bin/env bash
# Makes the zip and the installer of a Windows build twice, into OUT and a second folder, and
# fails unless both times give the same bytes. Leaves the first in OUT for the installer's test.
# package_test.sh BUILD OUT
set -euo pipefail
build=$1 out=$2
package="$(dirname "$0")/../../tools/windows-package.sh"
mapfile -t made < <("$package" "$build" "$out")
mapfile -t again < <("$package" "$build" "$out.again")
[ "${#made[@]}" -eq 2 ] || { echo "FAIL: the zip and the installer were not made" >&2; exit 1; }
for i in "${!made[@]}"; do
    cmp "${made[$i]}" "${again[$i]}" || { echo "FAIL: two makings differ" >&2; exit 1; }
    ls -l "${made[$i]}"
done
rm -r "$out.again"
