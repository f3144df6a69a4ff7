#!/usr/bin/env bash
# The layers of lib/ point one way: a file may include only files of its own
# layer or of the layers below it, the data store is reached only through the
# data units, and no widget holds SQL text.
#   runner → screens → screen bases, reports → shell → plain widgets →
#   platform → data units → data store → failure type
set -u
lib=${1:?usage: schichten_pruefen.sh LIBDIR}
cd "$lib" || exit 2

dateien=$(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

# Every include, whatever its spacing or brackets, as "file<TAB>target"; the
# target is resolved against the file's folder first, then against lib/, and
# counts only when it is a file of lib/ (system and generated headers do not).
includes=$(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' $dateien)

befunde=$(awk -v dateien="$dateien" '
function stufe(p) {
    if (p == "app_global.h" || p == "build_settings.h" || p ~ /^(programm|kontakt)\./) return -1
    if (p ~ /^(fehler|dateisystem)\//) return 0
    if (p ~ /^datenbank\//) return 1
    if (p ~ /^(daten|pdf)\//) return 2
    if (p ~ /^plattform\// || p ~ /^vars_und_consts\./) return 3
    if (p ~ /^(bausteine|musterformat|dialoge)\//) return 4
    if (p ~ /^shell\//) return 5
    if (p ~ /^(screens\/stammdaten|berichte|excel_export|pdf_ostelbing_export|jahresuebersicht)\//) return 6
    return 7
}
# Above the data units nothing names the data store, not even its row
# types: the data units hand up records.
function datenspeicherErlaubt(datei, ziel) {
    return stufe(datei) <= 2
}
function normal(p,    teile, n, i, aus, k) {
    n = split(p, teile, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (teile[i] == "" || teile[i] == ".") continue
        if (teile[i] == "..") { if (k > 0) k--; else return ""; continue }
        aus[++k] = teile[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") aus[i]
    return p
}
BEGIN {
    n = split(dateien, liste, "\n")
    for (i = 1; i <= n; i++) vorhanden[liste[i]] = 1
}
{
    datei = substr($0, 1, index($0, ":") - 1)
    zeile = substr($0, index($0, ":") + 1)
    if (!match(zeile, /[<"][^>"]+[>"]/)) next
    ziel = substr(zeile, RSTART + 1, RLENGTH - 2)
    ordner = datei; sub(/[^\/]*$/, "", ordner)
    kandidat = normal(ordner ziel)
    if (!(kandidat in vorhanden)) kandidat = normal(ziel)
    if (!(kandidat in vorhanden)) next
    if (stufe(kandidat) > stufe(datei))
        printf "%s includes \"%s\", a layer above it\n", datei, kandidat
    else if (stufe(kandidat) == 1 && !datenspeicherErlaubt(datei, kandidat))
        printf "%s includes \"%s\": only the data units use the data store\n", datei, kandidat
}' <<<"$includes")

fehler=0
if [ -n "$befunde" ]; then
    echo "$befunde"
    fehler=1
fi

# Statements live in the data units and the reports, never in a widget: a
# string literal (plain or raw) that starts, after any space, with an SQL
# keyword in any case counts, also when the statement goes on in the next
# literal. Comments may speak of statements; they are left out.
widgets=$(printf '%s\n' $dateien | grep -E '^(screens|bausteine|shell|dialoge)/')
sql=$(for datei in $widgets; do
    sed -E 's#^[[:space:]]*//.*##; s#[[:space:]]//[[:space:]].*##' "$datei" |
        grep -qEi '(R"[^(]*\(|")[[:space:]]*(SELECT|INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP|ALTER|PRAGMA|ATTACH|BEGIN|COMMIT|ROLLBACK|VACUUM|WITH)([[:space:]]|"|\*|;|$)' &&
        echo "$datei"
done)
if [ -n "$sql" ]; then
    echo "SQL text in widget code:" $sql
    fehler=1
fi

if [ "$fehler" -eq 0 ]; then
    echo "layers point one way"
fi
exit "$fehler"
