#!/bin/sh
# Runs a test program as a screen reader would meet it: on an X server (Xvfb),
# in a D-Bus session of its own with the desktop's accessibility bus, so that
# Qt's bridge is on and every accessibility event is sent. Offscreen, Qt sends
# none, and a test could not see what a reader hears.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    echo "at-spi-bus-launcher is missing (package at-spi2-core)" >&2
    exit 1
fi
# Under the sanitizers: libxkbcommon-x11 (the X keyboard map, loaded only on
# an X server) hands strndup a buffer without a terminating NUL, which strndup
# allows; ASan's strict string check reads on to a NUL and reports it.
case "${ASAN_OPTIONS:-}" in
*strict_string_checks=1*) export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0" ;;
esac
laufzeit=$(mktemp -d)
trap 'rm -rf "$laufzeit"' EXIT
export XDG_RUNTIME_DIR="$laufzeit" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- sh -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    status=$?
    kill "$bus" 2>/dev/null || true
    exit $status
' "$launcher" "$@"
