#!/bin/sh
# Runs a command in a D-Bus session of its own, with the accessibility bus that screen readers
# listen on started in it and Qt's bridge to that bus on: as Orca would find the program, without
# touching the desktop's own buses. Without that bus the command would test nothing a screen
# reader hears, so it is not run.
set -eu
exec dbus-run-session -- sh -c '
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null ||
        { echo "no accessibility bus in the D-Bus session" >&2; exit 1; }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"' sh "$@"
