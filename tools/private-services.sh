# Sourced by the test command and the benchmark table: starts a private X server and a private
# sound server whose only output is a null sink, exports what programs need to reach them, and
# stops both when the sourcing script exits.

private_run_dir="$(mktemp -d)"
private_pids=()
stop_private_services() {
    for pid in "${private_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$private_run_dir"
}
trap stop_private_services EXIT

# A private X server with one screen of the given size (WIDTHxHEIGHTxDEPTH); -displayfd picks a
# free display number and tells it; -noreset keeps it from resetting, and refusing connections
# meanwhile, each time its last client leaves, as it does between tests.
start_private_x_server() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$private_run_dir/display" \
        >"$private_run_dir/xvfb.log" 2>&1 &
    private_pids+=($!)
    for _ in $(seq 100); do [ -s "$private_run_dir/display" ] && break; sleep 0.1; done
    [ -s "$private_run_dir/display" ] ||
        { echo "Xvfb did not start" >&2; cat "$private_run_dir/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$private_run_dir/display")"
}

# A private sound server with a null sink, puzzle_sink, as its default output. As a desktop
# session does, it is started again a moment after it ends, on the same socket: a test crashes it
# to see the game's sound come back.
keep_private_sound_server() {
    local server
    trap 'kill "$server" 2>/dev/null; exit 0' TERM
    while :; do
        pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
            --load="module-null-sink sink_name=puzzle_sink" \
            --load="module-native-protocol-unix auth-anonymous=1 socket=$private_run_dir/pulse/native" &
        server=$!
        wait "$server" || true
        sleep 2 &
        wait $! || true
    done
}

start_private_sound_server() {
    export PULSE_RUNTIME_PATH="$private_run_dir/pulse"
    export PULSE_SERVER="unix:$private_run_dir/pulse/native"
    mkdir -p "$PULSE_RUNTIME_PATH"
    keep_private_sound_server >"$private_run_dir/pulse.log" 2>&1 &
    private_pids+=($!)
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 ||
        { echo "PulseAudio did not start" >&2; cat "$private_run_dir/pulse.log" >&2; exit 1; }
    export TODOFUKEN_TEST_SINK=puzzle_sink
}
