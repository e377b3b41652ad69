#!/usr/bin/env bash
# Writes into FOLDER what a fresh clone holds: the tree as committed, with the changes made to
# its tracked files since.
# export-tree.sh FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
commit="$(git -C "$here" stash create)"
mkdir -p "$1"
git -C "$here" archive "${commit:-HEAD}" | tar -x -C "$1"
