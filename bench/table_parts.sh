# shellcheck shell=bash
# Sourced by the benchmark tables (table.sh, wine-table.sh): how they read what a benchmark printed
# and name the machine it ran on.

# The value of NAME=VALUE in the last line a benchmark printed.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $2"; }
last_line() { "$@" | tail -n 1; }

# "ratio (program / bare UNIT)" from the last line of a comparison with a bare window.
ratio_cell() { # LINE UNIT
    echo "$(field ratio "$1") ($(field program "$1") / $(field bare "$1") $2)"
}

load_average() { cut -d ' ' -f 1-3 /proc/loadavg; }

# The line that names the machine: cores, processor, the X server's screen, and the load average
# before and after the run.
machine_line() { # SCREEN LOAD_BEFORE LOAD_AFTER
    local cpu
    cpu="$(sed -n 's/^model name\s*:\s*//p' /proc/cpuinfo | head -n 1)"
    echo "Machine: $(nproc) cores, $cpu; Xvfb $1; load average $2 before, $3 after"
}
