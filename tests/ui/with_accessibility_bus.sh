#!/bin/sh
# Runs a command in a D-Bus session of its own, with the accessibility bus that screen readers
# listen on started in it and Qt's bridge to that bus on: as Orca would find the program, without
# touching the desktop's own buses.
set -eu
exec dbus-run-session -- sh -c '
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"' sh "$@"
