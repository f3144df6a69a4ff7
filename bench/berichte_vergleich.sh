#!/usr/bin/env bash
# The two reports side by side with their plain baselines (bench/vergleich):
# builds the comparison databases, runs each export and its baseline in turn
# several times and prints medians of wall time, CPU time, peak memory and
# file size, with the ratios. Before timing it checks that the workbook's
# sheets are byte for byte the baseline's, and with --vorher also that the
# sheets and the PDF's text are the same as those of an earlier build.
#
#   bench/berichte_vergleich.sh [--build DIR] [--laeufe N] [--arbeit DIR]
#                               [--vorher DIR] [--faelle "x1000 x10000 …"]
#
# --vorher DIR: a folder holding an earlier tavikdienste-export and its
# libtavikapp.so*, compared with, and timed beside, the current one.
# Cases: x… the workbook of all five employers of a database of … services
# (x20000: one employer of the 100 000, about 20 000 services on one sheet);
# p50 the PDF for 50 employers with about 200 services each; p… the PDF for
# the five employers of the database of … services. µs/Dienst is the wall
# time per service, start-up included.
# Needs the benchmark targets: cmake --build build --target berichte-datenbank
# xlsx-grundlinie pdf-grundlinie tavikdienste-export.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
laeufe=5
arbeit=${TMPDIR:-/tmp}/berichte-vergleich
vorher=
faelle="x1000 x10000 x20000 x100000 p50 p10000 p100000"
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --laeufe) laeufe=$2; shift 2 ;;
    --arbeit) arbeit=$2; shift 2 ;;
    --vorher) vorher=$(cd "$2" && pwd); shift 2 ;;
    --faelle) faelle=$2; shift 2 ;;
    *) echo "Unbekannte Option $1" >&2; exit 2 ;;
    esac
done

export TZ=Europe/Berlin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export_bin=$build/tools/tavikdienste-export
fuellung=$build/bench/berichte-datenbank
xlsx_basis=$build/bench/xlsx-grundlinie
pdf_basis=$build/bench/pdf-grundlinie
for p in "$export_bin" "$fuellung" "$xlsx_basis" "$pdf_basis"; do
    [ -x "$p" ] || { echo "$p fehlt (Ziele bauen, siehe Kopf)" >&2; exit 2; }
done
schriften=$PWD/assets/fonts
mkdir -p "$arbeit"

vorher_export() {
    LD_LIBRARY_PATH="$vorher${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$vorher/tavikdienste-export" "$@"
}
# An earlier build that records what it wrote would otherwise be timed with
# the database writes that ours leaves out.
vorher_schalter=()
if [ -n "$vorher" ] && vorher_export --help 2>/dev/null | grep -q -- --ohne-vermerk; then
    vorher_schalter=(--ohne-vermerk)
fi

datenbank() { # name services employers
    local db=$arbeit/db-$1.db
    [ -f "$db" ] || "$fuellung" "$db" "$2" "$3"
    echo "$db"
}

blaetter() { # xlsx → the XML of all sheets, in order, and of their shared texts
    unzip -p "$1" 'xl/worksheets/sheet*.xml' xl/sharedStrings.xml
}

# Fills the variables of one case: db, liste (employer ids), art (x/p), anzahl.
fall() {
    case $1 in
    x1000) art=x; anzahl=1000; db=$(datenbank d1000 1000 5); liste=1,2,3,4,5 ;;
    x10000) art=x; anzahl=10000; db=$(datenbank d10000 10000 5); liste=1,2,3,4,5 ;;
    x100000) art=x; anzahl=100000; db=$(datenbank d100000 100000 5); liste=1,2,3,4,5 ;;
    # One employer of the large database: about 20 000 services on one sheet.
    x20000) art=x; db=$(datenbank d100000 100000 5); liste=1
        anzahl=$(sqlite3 "$db" "SELECT COUNT(*) FROM Dienste WHERE gemeinde_id = 1") ;;
    p50) art=p; anzahl=10000; db=$(datenbank p50 10000 50); liste=$(seq -s, 1 50) ;;
    p10000) art=p; anzahl=10000; db=$(datenbank d10000 10000 5); liste=1,2,3,4,5 ;;
    p100000) art=p; anzahl=100000; db=$(datenbank d100000 100000 5); liste=1,2,3,4,5 ;;
    *) echo "Unbekannter Fall $1" >&2; exit 2 ;;
    esac
}

# One timed run; appends "wall cpu peak_kib bytes" to the file $1. Wall and
# CPU time come to the microsecond from the resource usage of the timed
# process (/usr/bin/time counts in steps of 10 ms, a tenth of a short run);
# the peak memory still from /usr/bin/time, whose own small footprint is all
# the child starts with (a Python parent would lend it 10 MiB).
messe() {
    local ergebnis=$1 ausgabe=$2
    shift 2
    rm -f "$ausgabe"
    python3 -c '
import os, sys, time
start = time.monotonic()
pid = os.posix_spawn(sys.argv[1], sys.argv[1:], os.environ,
                     file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
_, status, nutzung = os.wait4(pid, 0)
print(f"{time.monotonic() - start:.6f} {nutzung.ru_utime + nutzung.ru_stime:.6f}")
sys.exit(os.waitstatus_to_exitcode(status))
' /usr/bin/time -f "%M" -o "$arbeit/spitze" "$@" >"$arbeit/zeit"
    read -r wand cpu <"$arbeit/zeit"
    echo "$wand $cpu $(cat "$arbeit/spitze") $(stat -c %s "$ausgabe")" >>"$ergebnis"
}

median() { # file column
    awk -v s="$2" '{print $s}' "$1" | sort -g | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'
}

echo "Last vorher: $(cat /proc/loadavg)"
printf '%-9s %7s %-9s %8s %8s %9s %9s %10s\n' Fall Dienste Programm "Wand s" "CPU s" "Spitze MiB" "Größe KiB" "µs/Dienst"
fehler=0
for name in $faelle; do
    fall "$name"
    ziel=$arbeit/$name
    rm -f "$ziel".*
    # What the report is asked: the same for an earlier build, which may not
    # know --ohne-vermerk. The document alone is timed: marking its services
    # as submitted writes to the database, which the baselines do not.
    if [ "$art" = x ]; then
        frage=(xlsx --db "$db" --benutzer 1 --gemeinde "$liste")
        ours=("$export_bin" "${frage[@]}" --ohne-vermerk --out "$ziel.xlsx")
        base=("$xlsx_basis" "$db" 1 "$liste" "$ziel.basis.xlsx")
        aus=$ziel.xlsx; basis_aus=$ziel.basis.xlsx
        "${ours[@]}" >/dev/null
        "${base[@]}"
        if ! cmp -s <(blaetter "$aus") <(blaetter "$basis_aus"); then
            echo "$name: Blätter weichen von der Grundlinie ab" >&2; fehler=1
        fi
        if [ -n "$vorher" ]; then
            vorher_export "${frage[@]}" "${vorher_schalter[@]}" --out "$ziel.vorher.xlsx" >/dev/null
            if ! cmp -s <(blaetter "$aus") <(blaetter "$ziel.vorher.xlsx"); then
                echo "$name: Blätter weichen vom früheren Stand ab" >&2; fehler=1
            fi
        fi
    else
        frage=(pdf --db "$db" --benutzer 1 --gemeinde "$liste")
        ours=("$export_bin" "${frage[@]}" --ohne-vermerk --out "$ziel.pdf")
        "${ours[@]}" >/dev/null
        pdftotext -layout "$ziel.pdf" "$ziel.txt"
        base=("$pdf_basis" "$schriften" "$ziel.txt" "$ziel.basis.pdf")
        aus=$ziel.pdf; basis_aus=$ziel.basis.pdf
        "${base[@]}"
        if [ -n "$vorher" ]; then
            vorher_export "${frage[@]}" "${vorher_schalter[@]}" --out "$ziel.vorher.pdf" >/dev/null
            if ! cmp -s <(pdftotext "$ziel.pdf" -) <(pdftotext "$ziel.vorher.pdf" -); then
                echo "$name: PDF-Text weicht vom früheren Stand ab" >&2; fehler=1
            fi
        fi
    fi
    : >"$ziel.m.neu"; : >"$ziel.m.basis"; : >"$ziel.m.vorher"
    for ((i = 0; i < laeufe; i++)); do
        messe "$ziel.m.neu" "$aus" "${ours[@]}"
        messe "$ziel.m.basis" "$basis_aus" "${base[@]}"
        if [ -n "$vorher" ]; then
            if [ "$art" = x ]; then v="$ziel.vorher.xlsx"; else v="$ziel.vorher.pdf"; fi
            messe "$ziel.m.vorher" "$v" env LD_LIBRARY_PATH="$vorher" "$vorher/tavikdienste-export" \
                "${frage[@]}" "${vorher_schalter[@]}" --out "$v"
        fi
    done
    for prog in neu basis vorher; do
        [ -s "$ziel.m.$prog" ] || continue
        w=$(median "$ziel.m.$prog" 1); c=$(median "$ziel.m.$prog" 2)
        m=$(median "$ziel.m.$prog" 3); s=$(median "$ziel.m.$prog" 4)
        printf '%-9s %7s %-9s %8.3f %8.3f %9.1f %9.0f %10.2f\n' "$name" "$anzahl" "$prog" "$w" "$c" \
            "$(echo "$m / 1024" | bc -l)" "$(echo "$s / 1024" | bc -l)" "$(echo "$w * 1000000 / $anzahl" | bc -l)"
        eval "w_$prog=$w c_$prog=$c m_$prog=$m s_$prog=$s"
    done
    printf '%-9s %7s %-9s %8.2f %8.2f %9.2f %9.2f\n' "$name" "" "neu/basis" \
        "$(echo "$w_neu / $w_basis" | bc -l)" "$(echo "$c_neu / $c_basis" | bc -l)" \
        "$(echo "$m_neu / $m_basis" | bc -l)" "$(echo "$s_neu / $s_basis" | bc -l)"
    if [ -n "$vorher" ]; then
        printf '%-9s %7s %-9s %8.2f %8.2f %9.2f %9.2f\n' "$name" "" "neu/vorher" \
            "$(echo "$w_neu / $w_vorher" | bc -l)" "$(echo "$c_neu / $c_vorher" | bc -l)" \
            "$(echo "$m_neu / $m_vorher" | bc -l)" "$(echo "$s_neu / $s_vorher" | bc -l)"
    fi
done
echo "Last nachher: $(cat /proc/loadavg)"
exit $fehler
