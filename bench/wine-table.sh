#!/usr/bin/env bash
# Runs the start and memory benchmarks on the game for Windows and its bare windows, built for
# Windows the same way (tools/build-windows.sh, into build-windows/), under Wine on a private X
# server, and prints their table with the machine and the Wine version. The launchers are this
# machine's (tools/build.sh first). Wine's own services are started first and kept running, so
# that neither the game nor the bare window pays for them. It takes a minute or two; run it on an
# otherwise idle machine.
# wine-table.sh [DPI]   the dots per inch Wine shows the programs at: 96 (100 %) unless given
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dpi="${1:-96}"
bench="$here/build/bench"
for program in startup memory; do
    [ -x "$bench/todofuken_bench_$program" ] ||
        { echo "$bench/todofuken_bench_$program is missing: run tools/build.sh" >&2; exit 1; }
done
windows_build="$here/build-windows"
[ -f "$windows_build/todofuken_bench_bare_window.exe" ] ||
    { echo "no Windows build with its bare windows: run tools/build-windows.sh first" >&2; exit 1; }
# Qt draws at the scale of Wine's dots per inch: where the start benchmark looks for a frame.
TODOFUKEN_BENCH_DESKTOP_SCALE="$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }')"
export TODOFUKEN_BENCH_DESKTOP_SCALE

source "$here/tools/private-services.sh"
source "$here/bench/table_parts.sh"
# The program and its DLLs as a player gets them, stripped as the package strips them, with the
# bare windows installed beside them the same way.
export TODOFUKEN_BENCH_WINDOWS_BUILD="$private_run_dir/programs"
cmake --install "$windows_build" --prefix "$TODOFUKEN_BENCH_WINDOWS_BUILD" --strip >/dev/null
cmake --install "$windows_build" --prefix "$TODOFUKEN_BENCH_WINDOWS_BUILD" --strip \
    --component bare_windows >/dev/null
screen=1920x1440x24
start_private_x_server "$screen"
start_private_wine "$dpi"
# A persistent Wine server, and Wine's services up before the first start.
wineserver --persistent
wine wineboot
load_before="$(load_average)"
start="$(last_line "$bench/todofuken_bench_startup" 20)"
memory="$(last_line "$bench/todofuken_bench_memory" 10)"
load_after="$(load_average)"

machine_line "$screen" "$load_before" "$load_after"
echo "Wine: $(wine --version) at $dpi dpi"
echo
cat <<TABLE
| Measure under Wine, at $dpi dpi | Result | Goal |
|---|---|---|
| Start to the title window's first frame, program / bare Qt window (medians of 20 starts each) | $(ratio_cell "$start" ms) | at most 1.12 |
| Resident memory half a second after the main window shows, program / bare main window with one button (medians of 10) | $(ratio_cell "$memory" MiB) | at most 1.1 |
TABLE
