# Sourced by the test fixtures and the benchmark table: starts a private X server, a private
# sound server whose only output is a null sink (PulseAudio, or PipeWire with its PulseAudio
# server), or a private Wayland compositor (Weston, or sway for a scaled output), each with nothing
# of the caller's desktop, exports what programs need to reach them, and stops them when the
# sourcing script exits. The folder they live in is private_run_dir, a fresh one unless the
# sourcing script names its own.

private_services_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
private_run_dir="${private_run_dir:-$(mktemp -d)}"
mkdir -p -m 700 "$private_run_dir"
# The processes to stop, one a line, so that a later process can stop them too.
private_pid_file="$private_run_dir/pids"

stop_private_services() {
    local pids=()
    [ -f "$private_pid_file" ] && mapfile -t pids <"$private_pid_file"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # They need not be this shell's children: wait until each is gone.
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    # Wine's server, started by the first Windows program, ends every program of its prefix.
    [ ! -d "$private_run_dir/wine" ] ||
        WINEPREFIX="$private_run_dir/wine" wineserver --kill 2>/dev/null || true
    rm -rf "$private_run_dir"
}
trap stop_private_services EXIT

private_service_started() {
    echo "$1" >>"$private_pid_file"
}

# Runs a server with nothing of the caller's desktop in its environment: no display, compositor,
# session bus, sound server or runtime folder of the caller's, which it would otherwise reach
# (libdbus, for one, starts a session bus on the display it finds when it has none). Its home and
# runtime folder are private_run_dir's; NAME=VALUE words before the command add what it needs.
# It becomes the server, in place of the shell it runs in: start it in the background, where its
# process id is the server's, or in a subshell.
private_env() {
    mkdir -p -m 700 "$private_run_dir/home"
    exec env -i PATH="$PATH" HOME="$private_run_dir/home" XDG_RUNTIME_DIR="$private_run_dir" "$@"
}

# Runs the command until it succeeds, ten seconds at most; fails if it never does.
private_wait_until() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    "$@" >/dev/null 2>&1
}

# A private X server with one screen of the given size (WIDTHxHEIGHTxDEPTH), and any further
# options given; -displayfd picks a free display number and tells it; -noreset keeps it from
# resetting, and refusing connections meanwhile, each time its last client leaves, as it does
# between tests. Its messages go to xvfb.log.
start_private_x_server() {
    private_env Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset "${@:2}" \
        3>"$private_run_dir/display" </dev/null >"$private_run_dir/xvfb.log" 2>&1 &
    private_service_started $!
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
        private_env PULSE_RUNTIME_PATH="$PULSE_RUNTIME_PATH" \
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
    keep_private_sound_server </dev/null >"$private_run_dir/pulse.log" 2>&1 &
    private_service_started $!
    private_wait_until private_pactl info ||
        { echo "PulseAudio did not start" >&2; cat "$private_run_dir/pulse.log" >&2; exit 1; }
    export TODOFUKEN_TEST_SINK=puzzle_sink
}

# A client of the private servers, with no more of the caller's environment than they have.
private_client() (
    private_env "$@"
)

private_pactl() {
    private_client PULSE_SERVER="$PULSE_SERVER" pactl "$@"
}

# The same sound server to a client as start_private_sound_server's, made of PipeWire, its
# session manager and its PulseAudio server, as many desktops now run it, on a session bus of
# their own. No crash of it is looked after.
start_private_pipewire() {
    private_env dbus-daemon --session --nofork --address="unix:path=$private_run_dir/bus" \
        </dev/null >"$private_run_dir/dbus.log" 2>&1 &
    private_service_started $!
    private_wait_until test -S "$private_run_dir/bus" || pipewire_failed "dbus-daemon did not start"
    start_pipewire_part pipewire
    # The other two are its clients, and give up at once when it does not answer yet.
    private_wait_until private_client pw-cli info 0 || pipewire_failed "PipeWire did not start"
    start_pipewire_part wireplumber
    start_pipewire_part pipewire-pulse
    export PULSE_SERVER="unix:$private_run_dir/pulse/native"
    private_wait_until private_pactl info || pipewire_failed "pipewire-pulse did not start"
    private_pactl load-module module-null-sink sink_name=puzzle_sink >/dev/null
    private_wait_until private_pactl set-default-sink puzzle_sink &&
        private_wait_until private_default_sink_is puzzle_sink ||
        pipewire_failed "PipeWire did not make puzzle_sink its default output"
    export TODOFUKEN_TEST_SINK=puzzle_sink
}

start_pipewire_part() {
    private_env DBUS_SESSION_BUS_ADDRESS="unix:path=$private_run_dir/bus" "$1" \
        </dev/null >"$private_run_dir/$1.log" 2>&1 &
    private_service_started $!
}

pipewire_failed() {
    echo "$1" >&2
    tail -n 20 "$private_run_dir"/*.log >&2
    exit 1
}

private_default_sink_is() {
    [ "$(private_pactl get-default-sink)" = "$1" ]
}

# A private Wayland compositor, Weston, with one output of the given size (WIDTHxHEIGHT) that it
# draws as a window of a private X server of its own: pointer moves, clicks and keys sent to that
# X server (DISPLAY) reach Weston's clients as Wayland input, which Weston offers no other way to
# send. A program meant to run on Wayland is started without DISPLAY. Weston's socket lies in
# private_run_dir, which becomes XDG_RUNTIME_DIR; --debug lets any client take a screenshot or
# list the windows Weston shows.
start_private_wayland_compositor() {
    start_private_x_server "${1}x24"
    export XDG_RUNTIME_DIR="$private_run_dir"
    export WAYLAND_DISPLAY=puzzle-wayland
    private_env DISPLAY="$DISPLAY" \
        weston --backend=x11-backend.so --use-pixman --width="${1%x*}" --height="${1#*x}" \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug --log="$private_run_dir/weston.log" \
        </dev/null >"$private_run_dir/weston.out" 2>&1 &
    private_service_started $!
    for _ in $(seq 100); do grep -q "launching '.*weston-desktop-shell'" \
        "$private_run_dir/weston.log" 2>/dev/null && break; sleep 0.1; done
    [ -S "$private_run_dir/$WAYLAND_DISPLAY" ] ||
        { echo "Weston did not start" >&2; cat "$private_run_dir/weston.out" >&2; exit 1; }
}

# A private sway compositor with one output of the given size in pixels (WIDTHxHEIGHT) at the
# given scale, as a desktop at 125 or 150 % runs it: its clients are told the scale and draw for
# it. As Weston above, it draws its output as a window of a private X server of its own
# (DISPLAY), whose pointer and keys reach its clients; pixman draws it in memory, with no screen
# or GPU. It starts with nothing of the caller's environment and with settings of its own, not
# the user's: no bar, no idle handling, no X clients, no borders, and each window floats where
# a stacking desktop would put it, at the size the program asks for. Its sockets lie in
# private_run_dir, which becomes XDG_RUNTIME_DIR; swaymsg finds it by SWAYSOCK.
start_private_sway_compositor() {
    start_private_x_server "${1}x24"
    export XDG_RUNTIME_DIR="$private_run_dir"
    export SWAYSOCK="$private_run_dir/sway-ipc.sock"
    printf '%s\n' "output X11-1 mode $1 scale $2" "xwayland disable" "default_border none" \
        "default_floating_border none" 'for_window [app_id=".*"] floating enable' \
        >"$private_run_dir/sway.config"
    private_env DISPLAY="$DISPLAY" SWAYSOCK="$SWAYSOCK" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
        sway --config "$private_run_dir/sway.config" </dev/null >"$private_run_dir/sway.log" 2>&1 &
    private_service_started $!
    private_wait_until swaymsg --type get_outputs || true
    local socket
    socket=$(find "$private_run_dir" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n')
    [ -n "$socket" ] ||
        { echo "sway did not start" >&2; cat "$private_run_dir/sway.log" >&2; exit 1; }
    export WAYLAND_DISPLAY="$socket"
}

# A private 64-bit Wine prefix, unpacked from the cached one that tools/wine-prefix.sh makes for
# the given dots per inch (96 unless given) into private_run_dir, with a home there: Wine makes no
# menu entries or file associations for the desktop and offers no downloads. Its Windows programs
# reach the X and sound servers started before; they end when the services stop.
start_private_wine() {
    export WINEPREFIX="$private_run_dir/wine" HOME="$private_run_dir/home" WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
    mkdir -p -m 700 "$WINEPREFIX" "$HOME"
    tar --extract --file "$("$private_services_dir/wine-prefix.sh" "${1:-96}")" --directory "$WINEPREFIX"
}
