#!/usr/bin/env bash
# Start-up to the painted home screen with 100 000 services in the database,
# beside a bare Qt main window, as whole processes on the offscreen platform.
# Prints the median of each and their ratio (goal: at most 1.5).
#   bench/startzeit.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
prog="$build/bench/startzeit"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=Europe/Berlin
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
"$prog" fuellen "$docs" 100000

ms() {
    local a b
    a=$(date +%s%N)
    "$@" >/dev/null
    b=$(date +%s%N)
    echo $(((b - a) / 1000))
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

"$prog" leer && "$prog" home "$docs" # warm the file cache
leer=() home=()
for _ in $(seq "$runs"); do
    leer+=("$(ms "$prog" leer)")
    home+=("$(ms "$prog" home "$docs")")
done
l=$(printf '%s\n' "${leer[@]}" | median)
h=$(printf '%s\n' "${home[@]}" | median)
awk -v l="$l" -v h="$h" 'BEGIN {
    printf "bare Qt window:               %.1f ms\n", l / 1000
    printf "home screen, 100 000 services: %.1f ms\n", h / 1000
    printf "ratio:                         %.2f (goal <= 1.5)\n", h / l }'
