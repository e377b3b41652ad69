#!/bin/sh
# Checks that the preparation tool reproduces the committed data under assets/data/ exactly.
# Needs npm (the packages are installed from the lock file).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$here"
npm ci --no-audit --no-fund --silent
node prepare.mjs "$out" > /dev/null
diff -r "$here/../../assets/data" "$out"
echo "prepared data matches assets/data"
