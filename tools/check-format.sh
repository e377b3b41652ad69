#!/usr/bin/env bash
# Fails on any C++ file of the project, committed or new, that clang-format would change; names
# each and shows the change. Run clang-format -i on them to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
