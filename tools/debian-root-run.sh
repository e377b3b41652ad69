#!/usr/bin/env bash
# Runs a command as root inside an unpacked Debian root, in a clean environment, with a /proc of
# its own, the machine's devices and a /dev/shm of its own. The mounts are made in a mount
# namespace of the command's own, so nothing outside ever sees them and they are gone when it
# ends, however it ends; and it has a PID namespace of its own, so any process it leaves running
# (a server of a test, say) ends with it.
# debian-root-run.sh ROOT COMMAND...
set -euo pipefail
root=$1
shift
# The root's network settings are the machine's, as apt in it needs.
cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
unshare --mount --propagation private --pid --fork --kill-child -- bash -c '
    set -euo pipefail
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
' debian-root-run "$root" "$@"
