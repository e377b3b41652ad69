#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and widget tests
# offscreen, the end-to-end tests in a private X server with a private sound server whose only
# output is a null sink that the tests record.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh" test
TODOFUKEN_WARNINGS_AS_ERRORS=ON "$here/tools/build.sh"

run_dir="$(mktemp -d)"
pids=()
stop_services() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run_dir"
}
trap stop_services EXIT

# A private X server; -displayfd picks a free display number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$run_dir/display" >"$run_dir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$run_dir/display" ] && break; sleep 0.1; done
[ -s "$run_dir/display" ] || { echo "Xvfb did not start" >&2; cat "$run_dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$run_dir/display")"

# A private sound server with a null sink as its default output. As a desktop session does, it
# is started again a moment after it ends, on the same socket: a test crashes it to see the
# game's sound come back.
export PULSE_RUNTIME_PATH="$run_dir/pulse"
export PULSE_SERVER="unix:$run_dir/pulse/native"
mkdir -p "$PULSE_RUNTIME_PATH"
keep_sound_server() {
    local server
    trap 'kill "$server" 2>/dev/null; exit 0' TERM
    while :; do
        pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
            --load="module-null-sink sink_name=puzzle_sink" \
            --load="module-native-protocol-unix auth-anonymous=1 socket=$run_dir/pulse/native" &
        server=$!
        wait "$server" || true
        sleep 2 &
        wait $! || true
    done
}
keep_sound_server >"$run_dir/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; cat "$run_dir/pulse.log" >&2; exit 1; }
export TODOFUKEN_TEST_SINK=puzzle_sink

# The committed map data must be what the preparation tool makes from its packages.
"$here/tools/prepare-assets/check.sh"

cd "$here/build"
ctest --output-on-failure -j 2
