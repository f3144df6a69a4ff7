#!/usr/bin/env bash
# Start-up to the first painted frame with 100 000 services in the database,
# as whole processes on the offscreen platform, of three programs in turn:
# a bare Qt main window, a plain Qt program that shows the home screen's
# form (bench/startzeit/grundlinien.cpp, no project code) and the program's
# own start to its home screen. For each: the median time from the launch to
# the first frame (what a user waits for) and to the end of the process;
# then the ratios (goal: the home screen within 1.1 of the plain form).
#   bench/startzeit.sh [BUILD_DIR] [ROUNDS]     (at least 11 rounds)
set -euo pipefail
build=${1:-build}
runs=${2:-15}
if [ "$runs" -lt 11 ]; then
    echo "At least 11 rounds, so that one slow round cannot move a median." >&2
    exit 2
fi
prog="$build/bench/startzeit"
grundlinie="$build/bench/startzeit-grundlinie"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=Europe/Berlin
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
"$prog" fuellen "$docs" 100000

# Prints "first-frame-µs whole-process-µs" of one run.
lauf() {
    local a b bild
    a=$(date +%s%N)
    bild=$("$@" 2>/dev/null | tail -n 1)
    b=$(date +%s%N)
    echo $(((bild - a) / 1000)) $(((b - a) / 1000))
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Warms the file cache; the rounds then take the three in turn.
"$grundlinie" leer >/dev/null 2>&1
"$grundlinie" formular "$docs" >/dev/null 2>&1
"$prog" home "$docs" >/dev/null 2>&1
: >"$docs/leer" && : >"$docs/formular" && : >"$docs/home"
last_vorher=$(cut -d' ' -f1-3 /proc/loadavg)
for _ in $(seq "$runs"); do
    lauf "$grundlinie" leer >>"$docs/leer"
    lauf "$grundlinie" formular "$docs" >>"$docs/formular"
    lauf "$prog" home "$docs" >>"$docs/home"
done
for art in leer formular home; do
    eval "${art}_bild=$(cut -d' ' -f1 "$docs/$art" | median) ${art}_ganz=$(cut -d' ' -f2 "$docs/$art" | median)"
done
awk -v lb="$leer_bild" -v lg="$leer_ganz" -v fb="$formular_bild" -v fg="$formular_ganz" \
    -v hb="$home_bild" -v hg="$home_ganz" -v n="$runs" -v vorher="$last_vorher" \
    -v nachher="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "%d rounds, medians          first frame   whole process\n", n
    printf "bare Qt window:                  %7.1f ms      %7.1f ms\n", lb / 1000, lg / 1000
    printf "plain Qt form, same widgets:     %7.1f ms      %7.1f ms\n", fb / 1000, fg / 1000
    printf "home screen, 100 000 services:   %7.1f ms      %7.1f ms\n", hb / 1000, hg / 1000
    printf "home / plain form:               %7.2f         %7.2f    (goal: first frame <= 1.1)\n", hb / fb, hg / fg
    printf "plain form / bare window:        %7.2f         %7.2f\n", fb / lb, fg / lg
    printf "home / bare window:              %7.2f         %7.2f\n", hb / lb, hg / lg
    printf "load average: %s before, %s after\n", vorher, nachher }'
