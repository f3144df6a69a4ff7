#!/bin/sh
# Runs a test program on an X server of its own (Xvfb) with Qt's X11
# platform: the key scheme users have, in which a line edit takes Ctrl+E,
# Ctrl+D and others for itself. Offscreen, Qt uses another scheme. The
# server picks a free display itself (-displayfd), so that tests running
# side by side never race for one.
set -eu
case "${ASAN_OPTIONS:-}" in
*strict_string_checks=1*) export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0" ;;
esac
laufzeit=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$laufzeit/display" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$laufzeit"' EXIT
# The server writes its display number once it accepts clients.
versuche=0
while [ ! -s "$laufzeit/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$versuche" -ge 600 ]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    versuche=$((versuche + 1))
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$laufzeit/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$laufzeit"
chmod 700 "$laufzeit"
"$@"
