#!/usr/bin/env bash
# An end-to-end test run alone, as a contributor would run it from a desktop session, with
# DISPLAY naming an X server that stands for that desktop: the test passes on servers of its
# own, and no client ever connects to the desktop's.
#   desktop_untouched_test.sh BUILD_FOLDER TEST
set -euo pipefail
build="$1" test="$2"
source "$(dirname "$0")/../../tools/private-services.sh"
# -audit 4 logs every client that connects.
start_private_x_server 640x480x24 -audit 4

ctest --test-dir "$build" --output-on-failure -R "^$test\$"

connections="$(grep -c 'connected from' "$private_run_dir/xvfb.log" || true)"
if [ "$connections" -ne 0 ]; then
    echo "the desktop's X server had $connections connections:" >&2
    cat "$private_run_dir/xvfb.log" >&2
    exit 1
fi
echo "the desktop's X server saw no client"
