#!/usr/bin/env bash
# The private servers of the tests, as CTest fixtures: whatever desktop ctest runs from, a test
# reaches only servers of its own run.
#   private_servers.sh start SERVER           starts x (an X server), sound (a sound server:
#                                             PulseAudio), pipewire (the same sound server, made
#                                             of PipeWire), wayland (a Wayland compositor, and
#                                             the X server beneath it that takes the tests' input)
#                                             or sway (a Wayland compositor whose output is
#                                             scaled by 1.5, and its X server)
#   private_servers.sh stop SERVER            stops it
#   private_servers.sh run SERVER,... -- COMMAND...
#                                             runs the command with those servers and no other
# Every step of a fixture is started by ctest itself, so the servers of one ctest run live in a
# folder named after its process: a ctest that a test starts gets servers of its own. The folder
# is a short one in the temporary folder, not in the build tree: a socket's path, the sound
# server's among them, may not be longer than 107 bytes.
set -euo pipefail
action="$1" servers="$2"
shift 2
ctest_pid=$PPID
session="${TMPDIR:-/tmp}/todofuken-ctest-$ctest_pid"

# Where a server lives, and the variables that lead a program to it.
case "$action" in start | stop)
    private_run_dir="$session/$servers"
    [ "$action" = start ] || [ -d "$private_run_dir" ] || exit 0
    # ctest --repeat repeats a fixture's start as well: a second server would take the first's
    # socket names, and the tests would reach a mix of the two.
    [ "$action" = stop ] || [ ! -f "$private_run_dir/env" ] || exit 0
    mkdir -p -m 700 "$session"
    source "$(dirname "$0")/../../tools/private-services.sh"
    ;;
esac

start() {
    local exported
    case "$servers" in
    x) start_private_x_server 1024x768x24; exported=(DISPLAY) ;;
    sound) start_private_sound_server; exported=(PULSE_RUNTIME_PATH PULSE_SERVER TODOFUKEN_TEST_SINK) ;;
    pipewire) start_private_pipewire; exported=(PULSE_SERVER TODOFUKEN_TEST_SINK) ;;
    wayland)
        start_private_wayland_compositor 1024x768
        exported=(XDG_RUNTIME_DIR WAYLAND_DISPLAY DISPLAY)
        ;;
    sway)
        start_private_sway_compositor 1536x1152 1.5
        exported=(XDG_RUNTIME_DIR WAYLAND_DISPLAY DISPLAY SWAYSOCK)
        ;;
    *) echo "unknown server: $servers" >&2; exit 2 ;;
    esac
    for name in "${exported[@]}"; do printf 'export %s=%q\n' "$name" "${!name}"; done \
        >"$private_run_dir/env"
    # Should ctest end without its cleanup (interrupted, say), the server goes with it.
    (
        while kill -0 "$ctest_pid" 2>/dev/null; do sleep 1; done
        stop_private_services
        rmdir "$session" 2>/dev/null || true
    ) </dev/null >/dev/null 2>&1 &
    echo $! >"$private_run_dir/watcher"
    trap - EXIT
}

stop() {
    kill "$(cat "$private_run_dir/watcher")" 2>/dev/null || true
    stop_private_services
    trap - EXIT
    rmdir "$session" 2>/dev/null || true
}

# Nothing of the desktop the tests are run from is reachable: no display, compositor, sound
# server or session bus of its own, and a runtime folder of the command's, which goes with it
# along with what the buses and settings services the command started left there.
run() {
    [ "${1:-}" = -- ] && shift
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_SESSION_TYPE PULSE_SERVER PULSE_RUNTIME_PATH \
        DBUS_SESSION_BUS_ADDRESS
    mkdir -p -m 700 "$session"
    command_runtime="$(mktemp -d "$session/run.XXXXXX")"
    trap 'rm -rf "$command_runtime"' EXIT
    export XDG_RUNTIME_DIR="$command_runtime"
    for server in ${servers//,/ }; do
        [ -f "$session/$server/env" ] ||
            { echo "the private $server server of this ctest run is not running" >&2; exit 1; }
        source "$session/$server/env"
    done
    "$@"
}

"$action" "$@"
