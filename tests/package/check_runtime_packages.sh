#!/usr/bin/env bash
# Checks that every file a running program has mapped (its libraries, plugins, fonts, locale
# data) comes from the installed package itself, from a package every Debian system has, or from
# what installing the package brings along: its dependencies, followed through theirs, and its
# own recommendations.
# check_runtime_packages.sh PACKAGE PID
set -euo pipefail
package=$1 pid=$2

# Alternatives and virtual packages count with every installed package that offers them.
closure=$(dpkg-query --show \
        --showformat='${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\t${Essential} ${Priority}\n' |
    awk -F'\t' -v wanted="$package, $(dpkg-query --show --showformat='${Depends}, ${Recommends}' "$package")" '
    function enqueue(field,    n, parts, i, name) {
        n = split(field, parts, /[,|]/)
        for (i = 1; i <= n; i++) {
            name = parts[i]
            gsub(/\([^)]*\)|:[a-z0-9]+|[[:space:]]/, "", name)
            if (name != "") queue[++tail] = name
        }
    }
    {
        depends[$1] = $3
        if ($4 ~ /^yes|required/) base = base "," $1
        n = split($2, offered, ",")
        for (i = 1; i <= n; i++) {
            name = offered[i]
            gsub(/\([^)]*\)|[[:space:]]/, "", name)
            providers[name] = providers[name] "," $1
        }
    }
    END {
        enqueue(wanted)
        enqueue(base)
        while (head < tail) {
            name = queue[++head]
            if (name in seen) continue
            seen[name] = 1
            if (name in depends) { print name; enqueue(depends[name]) }
            enqueue(providers[name])
        }
    }')

mapped=$(awk '$6 ~ /^\// { print $6 }' "/proc/$pid/maps" | sort -u)
# dpkg knows some files under /lib and others under /usr/lib, one folder on a merged /usr: both
# spellings are asked for, in one search.
owners=$(awk '{ print; if (sub(/^\/usr\/lib\//, "/lib/") || sub(/^\/lib\//, "/usr/lib/")) print }' \
        <<<"$mapped" | xargs -d '\n' dpkg-query --search 2>/dev/null || true)

awk -v closure="$closure" -v owners="$owners" '
    BEGIN {
        n = split(closure, names, "\n")
        for (i = 1; i <= n; i++) reached[names[i]] = 1
        n = split(owners, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (lines[i] ~ /^diversion/ || !match(lines[i], /: \//)) continue
            package = substr(lines[i], 1, RSTART - 1)
            sub(/[:,].*/, "", package)
            ownerOf[substr(lines[i], RSTART + 2)] = package
        }
    }
    {
        other = $0
        if (!sub(/^\/usr\/lib\//, "/lib/", other)) sub(/^\/lib\//, "/usr/lib/", other)
        package = ($0 in ownerOf) ? ownerOf[$0] : ownerOf[other]
        if (package == "") next # caches and the like, made on this machine
        ++checked
        if (!(package in reached)) {
            print $0 " comes from " package ", which installing the package does not bring"
            failed = 1
        }
    }
    END {
        print checked " mapped files checked against " length(reached) " packages"
        exit failed
    }' <<<"$mapped"
