#!/usr/bin/env bash
# Runs every benchmark on a private X server (and, for the sound benchmark, a private sound
# server) and prints one table of the figures the project aims at, with the machine it ran on.
# Build first (tools/build.sh) with the test packages installed (tools/install-deps.sh test).
# It takes a few minutes; run it on an otherwise idle machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bench="$here/build/bench"
for program in startup memory handover pointer; do
    [ -x "$bench/todofuken_bench_$program" ] ||
        { echo "$bench/todofuken_bench_$program is missing: build first" >&2; exit 1; }
done

source "$here/tools/private-services.sh"
source "$here/bench/table_parts.sh"
# Large enough for the main window at twice the pixel density.
screen=1920x1440x24
start_private_x_server "$screen"
load_before="$(load_average)"

start="$(last_line "$bench/todofuken_bench_startup" 20)"
memory="$(last_line "$bench/todofuken_bench_memory" 10)"
# Both again on a desktop scaled by a fraction, where the program and the bare window alike draw
# at one and a half device pixels to a pixel.
start_15="$(QT_SCALE_FACTOR=1.5 last_line "$bench/todofuken_bench_startup" 20)"
memory_15="$(QT_SCALE_FACTOR=1.5 last_line "$bench/todofuken_bench_memory" 10)"
handover="$(last_line "$bench/todofuken_bench_handover" 10)"

# "which piece moves_per_second" for the typical and the largest piece at a device pixel ratio,
# the median of three runs of two seconds each.
moves() {
    QT_SCALE_FACTOR="$1" "$bench/todofuken_bench_pointer" --benchmark_filter=BM_PointerMove \
        --benchmark_min_time=2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        --benchmark_format=json 2>/dev/null |
        python3 -c '
import json, sys
for run in json.load(sys.stdin)["benchmarks"]:
    if run.get("aggregate_name") == "median":
        print(run["name"].split("/")[1], run["label"], round(run["per_second"]))'
}
moves_1x="$(moves 1)"
moves_15="$(moves 1.5)"
moves_2x="$(moves 2)"
piece() { awk -v which="$1" '$1 == which { print $2 }' <<<"$2"; }
rate() { awk -v which="$1" '$1 == which { print $3 }' <<<"$2"; }

if [ -x "$bench/todofuken_bench_sound_latency" ]; then
    start_private_sound_server
    sound="$(last_line "$bench/todofuken_bench_sound_latency" 2>/dev/null)"
    first="$(field first "$sound") ms"
    later="$(field later "$sound") ms"
else
    first=n/a
    later=n/a
fi
# "added% (start / end / bare MiB)" for a whole game at a scale, or n/a where it is not built;
# played with the sound server above, when there is one.
whole_game() {
    [ -x "$bench/todofuken_bench_game_memory" ] || { echo n/a; return; }
    local game
    game="$(QT_SCALE_FACTOR="$1" last_line "$bench/todofuken_bench_game_memory" 3 2>/dev/null)"
    echo "$(field added "$game") % ($(field start "$game") / $(field end "$game") / $(field bare "$game") MiB)"
}
game_1x="$(whole_game 1)"
game_15="$(whole_game 1.5)"
load_after="$(load_average)"

machine_line "$screen" "$load_before" "$load_after"
echo
cat <<TABLE
| Measure | Result | Goal |
|---|---|---|
| Start to the title window's first frame, program / bare Qt window (medians of 20 starts each) | $(ratio_cell "$start" ms) | at most 1.12 |
| Start to the title window's first frame at scale 1.5, program / bare Qt window (medians of 20 starts each) | $(ratio_cell "$start_15" ms) | at most 1.12 |
| Resident memory half a second after the main window shows, program / bare main window with one button (medians of 10) | $(ratio_cell "$memory" MiB) | at most 1.1 |
| Resident memory half a second after the main window shows at scale 1.5, program / bare main window with one button (medians of 10) | $(ratio_cell "$memory_15" MiB) | at most 1.1 |
| Resident memory a whole game adds, share of the bare main window (at the first piece / after the last / bare, medians of 3 games) | $game_1x | at most 5 % |
| The same at scale 1.5 | $game_15 | at most 5 % |
| Hand-over to the main window, median of 10 starts (worst distance from 1986 ms) | $(field median "$handover") ms ($(field worst_off "$handover") ms) | 1986 ms, within 20 ms |
| Main window mapped to its first frame, median of the same 10 starts | $(field first_frame "$handover") ms | |
| Pointer moves per second, typical piece ($(piece typical "$moves_1x")), 1x | $(rate typical "$moves_1x") | |
| Pointer moves per second, largest piece ($(piece largest "$moves_1x")), 1x | $(rate largest "$moves_1x") | at least 5,000 |
| Pointer moves per second, typical piece ($(piece typical "$moves_15")), 1.5x | $(rate typical "$moves_15") | |
| Pointer moves per second, largest piece ($(piece largest "$moves_15")), 1.5x | $(rate largest "$moves_15") | at least 2,000 |
| Pointer moves per second, typical piece ($(piece typical "$moves_2x")), 2x | $(rate typical "$moves_2x") | |
| Pointer moves per second, largest piece ($(piece largest "$moves_2x")), 2x | $(rate largest "$moves_2x") | at least 2,000 |
| Drop to the start of the sound, first drop / later drops (medians) | $first / $later | |
TABLE
