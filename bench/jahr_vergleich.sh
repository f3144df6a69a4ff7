#!/usr/bin/env bash
# `tavikdienste-export jahr` beside a plain sqlite3 process that runs one
# GROUP BY over the same rows (services per employer and month with hours
# and km), for a year of 100 000 services. Prints the median wall time of
# each over several runs and their ratio; the goal is at most 1.5.
#
#   bench/jahr_vergleich.sh [--build DIR] [--laeufe N] [--dienste N]
#
# Needs the target tavikdienste-export and the sqlite3 command.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
laeufe=9
dienste=100000
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --laeufe) laeufe=$2; shift 2 ;;
    --dienste) dienste=$2; shift 2 ;;
    *) echo "Unbekannte Option $1" >&2; exit 2 ;;
    esac
done

export TZ=Europe/Berlin LC_ALL=C.UTF-8
export_bin=$build/tools/tavikdienste-export
[ -x "$export_bin" ] || { echo "$export_bin fehlt: cmake --build $build --target tavikdienste-export" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "sqlite3 fehlt (scripts/install-deps)" >&2; exit 2; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
db=$arbeit/tavikdienste.db

# 2025 in Berlin begins at 2024-12-31 23:00 UTC; the services lie
# 364 days / dienste apart, so all of them fall into 2025.
beginn=$(date -d '2025-01-01 00:00' +%s)000
abstand=$(( 364 * 86400000 / dienste ))
ende=$(date -d '2026-01-01 00:00' +%s)000
sqlite3 "$db" < assets/tavik.sql
sqlite3 "$db" <<SQL
INSERT INTO Benutzer (name, stundenSatz) VALUES ('Anna', 21.5);
INSERT INTO Gemeinde (name, km) VALUES ('St. Marien', '12'), ('St. Georg', '7,5'),
  ('Zum Guten Hirten', '3'), ('Christuskirche', '20');
INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) VALUES
  ('A', 'Hauptgottesdienst', 3.0, 0), ('C', 'Predigtgottesdienst', 2.0, 0), ('D', 'Taufe', 1.5, 0);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $dienste - 1)
INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, bemerkung)
SELECT 1, 1 + i % 4, 1 + i % 3, $beginn + i * $abstand, $beginn + i * $abstand + 3600000, 3600000,
       CASE i % 10 WHEN 0 THEN 'ca. 5' WHEN 1 THEN '' ELSE '12,5' END, 'Bemerkung'
FROM n;
SQL

# The same sums as the overview, in one statement: month in local time,
# km after the decimal comma is made a point.
abfrage="SELECT g.name, CAST(strftime('%m', d.datum_von / 1000, 'unixepoch', 'localtime') AS INTEGER) AS monat,
  count(*), sum(e.stundenFaktor), sum(CAST(replace(d.km, ',', '.') AS REAL))
FROM Dienste d JOIN Gemeinde g ON d.gemeinde_id = g.gemeinde_id JOIN EntgeltTabelle e ON d.entgelt_id = e.entgelt_id
WHERE d.benutzer_id = 1 AND d.datum_von >= $beginn AND d.datum_von < $ende
GROUP BY g.gemeinde_id, monat ORDER BY g.name, monat;"

ms() { # command… → wall milliseconds of one run
    local a b
    a=$(date +%s%N)
    "$@" >/dev/null
    b=$(date +%s%N)
    echo $(( (b - a) / 1000000 ))
}
median() { sort -n | awk '{ z[NR] = $1 } END { print (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2 }'; }

# One run of each first: warm caches, and both must work.
"$export_bin" jahr --db "$db" --benutzer 1 --jahr 2025 --out "$arbeit/jahr.csv" >/dev/null
sqlite3 -csv -separator ';' "$db" "$abfrage" > "$arbeit/grundlinie.csv"
[ "$(grep -c ';Summe;' "$arbeit/jahr.csv")" -eq 4 ] || { echo "Die CSV-Datei ist unvollständig." >&2; exit 1; }

export_zeiten=() grundlinie_zeiten=() pdf_zeiten=()
for _ in $(seq "$laeufe"); do
    export_zeiten+=("$(ms "$export_bin" jahr --db "$db" --benutzer 1 --jahr 2025 --out "$arbeit/jahr.csv")")
    grundlinie_zeiten+=("$(ms sqlite3 -csv -separator ';' "$db" "$abfrage")")
done
for _ in 1 2 3; do
    pdf_zeiten+=("$(ms "$export_bin" jahr --db "$db" --benutzer 1 --jahr 2025 --out "$arbeit/jahr.pdf")")
done
e=$(printf '%s\n' "${export_zeiten[@]}" | median)
g=$(printf '%s\n' "${grundlinie_zeiten[@]}" | median)
p=$(printf '%s\n' "${pdf_zeiten[@]}" | median)
echo "Jahr mit $dienste Diensten, Median aus $laeufe Läufen:"
printf '  tavikdienste-export jahr (CSV)   %6s ms\n' "$e"
printf '  sqlite3 GROUP BY                 %6s ms\n' "$g"
printf '  Verhältnis                       %6s\n' "$(awk -v e="$e" -v g="$g" 'BEGIN { printf "%.2f", e / g }')"
printf '  tavikdienste-export jahr (PDF)   %6s ms  (%s Seiten)\n' "$p" \
    "$(pdfinfo "$arbeit/jahr.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
