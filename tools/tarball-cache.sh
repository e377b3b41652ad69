# Sourced by the scripts that make something slow to make and keep it as a tarball in the cache of
# this machine, /var/cache/todofuken-check.
#   cached_tarball NAME KEY EXTENSION MAX_AGE_DAYS MAKER...
# prints the path of the tarball NAME-KEY.EXTENSION (tar, or tar.gz for one compressed): the cached
# one when it is there and younger than MAX_AGE_DAYS, or a new one, which `MAKER... PATH` writes
# to PATH (whose name ends in the same extension), in place of any older one of NAME. KEY stands
# for what the tarball is made from: when that changes, so does the name.
cached_tarball() {
    local name=$1 key=$2 extension=$3 max_age_days=$4 cache=/var/cache/todofuken-check
    shift 4
    local tarball="$cache/$name-$key.$extension" part="$cache/$name.part.$extension"
    mkdir -p "$cache"
    (
        # Two checks on one machine make it once.
        exec 9>"$cache/$name.lock"
        flock 9
        if [ -z "$(find "$tarball" -mtime "-$max_age_days" 2>/dev/null)" ]; then
            rm -f "$cache/$name"-*."$extension" "$part"
            "$@" "$part" >&2
            mv "$part" "$tarball"
        fi
    )
    echo "$tarball"
}
