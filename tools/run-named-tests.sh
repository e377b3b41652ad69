#!/usr/bin/env bash
# Runs the tests of a build folder named, with the fixtures they need, and fails unless every one
# of them ran and passed: a test that the build left out, because a tool it needs was not found,
# say, fails the run instead of going unnoticed among the others.
# run-named-tests.sh BUILD_FOLDER TEST...
set -euo pipefail
folder=$1
shift
for name in "$@"; do
    [[ $name =~ ^[A-Za-z0-9_]+$ ]] || { echo "not a test name: $name" >&2; exit 2; }
done
names=$(IFS='|'; echo "$*")
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
ctest --test-dir "$folder" --output-on-failure -R "^($names)\$" | tee "$report" || status=$?
for name in "$@"; do
    grep -Eq "Test +#[0-9]+: $name \.* +Passed" "$report" ||
        { echo "$name did not run and pass" >&2; status=1; }
done
exit "$status"
