# Sourced by the scripts that make something slow to make and keep it as a tarball in the cache of
# this machine, /var/cache/todofuken-check.
#   cached_tarball NAME KEY MAX_AGE_DAYS MAKER...
# prints the path of the tarball NAME-KEY.tar: the cached one when it is there and younger than
# MAX_AGE_DAYS, or a new one, which `MAKER... PATH` writes to PATH, in place of any older one of
# NAME. KEY stands for what the tarball is made from: when that changes, so does the name.
cached_tarball() {
    local name=$1 key=$2 max_age_days=$3 cache=/var/cache/todofuken-check
    shift 3
    local tarball="$cache/$name-$key.tar"
    mkdir -p "$cache"
    (
        # Two checks on one machine make it once.
        exec 9>"$cache/$name.lock"
        flock 9
        if [ -z "$(find "$tarball" -mtime "-$max_age_days" 2>/dev/null)" ]; then
            rm -f "$cache/$name"-*.tar "$cache/$name.part"
            "$@" "$cache/$name.part" >&2
            mv "$cache/$name.part" "$tarball"
        fi
    )
    echo "$tarball"
}
