#!/usr/bin/env bash
# Start-up to the first painted frame of the home screen with 100 000 services
# in the database, beside a bare Qt main window, as whole processes on the
# offscreen platform: from the launch to the frame (what a user waits for),
# and the whole process including its end. Prints the medians and ratios
# (goal: at most 1.6 to the first frame).
#   bench/startzeit.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
prog="$build/bench/startzeit"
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

"$prog" leer >/dev/null && "$prog" home "$docs" >/dev/null # warm the file cache
: >"$docs/leer" && : >"$docs/home"
for _ in $(seq "$runs"); do
    lauf "$prog" leer >>"$docs/leer"
    lauf "$prog" home "$docs" >>"$docs/home"
done
lb=$(cut -d' ' -f1 "$docs/leer" | median) lg=$(cut -d' ' -f2 "$docs/leer" | median)
hb=$(cut -d' ' -f1 "$docs/home" | median) hg=$(cut -d' ' -f2 "$docs/home" | median)
awk -v lb="$lb" -v lg="$lg" -v hb="$hb" -v hg="$hg" -v l="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    printf "                                first frame   whole process\n"
    printf "bare Qt window:                  %7.1f ms      %7.1f ms\n", lb / 1000, lg / 1000
    printf "home screen, 100 000 services:   %7.1f ms      %7.1f ms\n", hb / 1000, hg / 1000
    printf "ratio:                           %7.2f         %7.2f    (goal: first frame <= 1.6)\n", hb / lb, hg / lg
    printf "load average: %s\n", l }'
