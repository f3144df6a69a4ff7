#!/usr/bin/env bash
# The layers of lib/ point one way: a file may include only files of its own
# layer or of the layers below it, the data store is reached only through the
# data units, and no statement text stands above the data units, the
# reports' included. Every folder's layer comes from lib/schichten.txt, which the build
# reads too; a folder (or a file at lib/'s root) that the table does not
# name fails the check.
#   runner → screens → screen bases, reports → shell → plain widgets →
#   platform → data units → data store → failure type
set -u
lib=${1:?usage: schichten_pruefen.sh LIBDIR}
cd "$lib" || exit 2
tabelle=schichten.txt
if [ ! -f "$tabelle" ]; then
    echo "$lib/$tabelle is missing: it names the layer of every folder"
    exit 2
fi

dateien=$(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
ordner=$(find . -mindepth 1 -type d | sed 's#^\./##; s#$#/#' | sort)

# Every include, whatever its spacing or brackets, as "file<TAB>target"; the
# target is resolved against the file's folder first, then against lib/, and
# counts only when it is a file of lib/ (system and generated headers do not).
includes=$(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' $dateien)

# One awk program reads the table, then the includes; it prints the findings
# and, after a line "--", the files above the data units, which must hold no
# statement text.
ausgabe=$(awk -v dateien="$dateien" -v ordner="$ordner" '
# The row of a path: its own (a file, or a unit without its ending), else its folder.
function zeile(p,    stamm, o) {
    if (p in schicht) return p
    stamm = p; sub(/\.[^.\/]*$/, "", stamm)
    if (stamm in schicht) return stamm
    o = p; sub(/[^\/]*$/, "", o)
    return o
}
function stufe(p,    z) {
    z = zeile(p)
    return (z in schicht) ? schicht[z] : ""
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
FNR == NR {
    if ($0 ~ /^[[:space:]]*(#|$)/) next
    if ($2 !~ /^-?[0-9]+$/) { printf "schichten.txt: \"%s\" has no layer\n", $0; next }
    if (NF > 3) printf "schichten.txt: the row of %s has more than a path, a layer and a target\n", $1
    schicht[$1] = $2 + 0
    next
}
{
    datei = substr($0, 1, index($0, ":") - 1)
    text = substr($0, index($0, ":") + 1)
    if (!match(text, /[<"][^>"]+[>"]/)) next
    ziel = substr(text, RSTART + 1, RLENGTH - 2)
    o = datei; sub(/[^\/]*$/, "", o)
    kandidat = normal(o ziel)
    if (!(kandidat in vorhanden)) kandidat = normal(ziel)
    if (!(kandidat in vorhanden)) next
    if (stufe(datei) == "" || stufe(kandidat) == "") next
    if (stufe(kandidat) > stufe(datei))
        printf "%s includes \"%s\", a layer above it\n", datei, kandidat
    else if (stufe(kandidat) == 1 && !datenspeicherErlaubt(datei, kandidat))
        printf "%s includes \"%s\": only the data units use the data store\n", datei, kandidat
}
END {
    m = split(ordner, alle, "\n")
    for (i = 1; i <= m; i++)
        if (alle[i] != "" && !(alle[i] in schicht))
            printf "%s: a folder that schichten.txt does not name; give it its layer there\n", alle[i]
    for (i = 1; i <= n; i++)
        if (liste[i] !~ /\// && stufe(liste[i]) == "")
            printf "%s: a file at the root of lib/ that schichten.txt does not name\n", liste[i]
    print "--"
    for (i = 1; i <= n; i++)
        if (stufe(liste[i]) != "" && stufe(liste[i]) > 2)
            print liste[i]
}' "$tabelle" - <<<"$includes")

befunde=${ausgabe%%--*}
oberhalb=${ausgabe#*--}
fehler=0
if [ -n "${befunde//[[:space:]]/}" ]; then
    printf '%s' "$befunde"
    fehler=1
fi

# Statements live in the data units, never in a widget, a report or
# anywhere else above them: a string literal (plain or raw) that starts,
# after any space, with an SQL keyword in any case counts, also when the
# statement goes on in the next literal; a literal of the bare keyword
# counts in capitals only (a file operation named "create" is no
# statement), and so does a piece of a statement that starts with its FROM
# or WHERE (a clause built for others to put behind their SELECT). Comments
# may speak of statements; they are left out.
wort='SELECT|INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP|ALTER|PRAGMA|ATTACH|BEGIN|COMMIT|ROLLBACK|VACUUM|WITH'
klausel='FROM|WHERE'
anfang='(R"[^(]*\(|")[[:space:]]*'
sql=$(for datei in $oberhalb; do
    inhalt=$(sed -E 's#^[[:space:]]*//.*##; s#[[:space:]]//[[:space:]].*##' "$datei")
    if grep -qEi "$anfang($wort)([[:space:]]|\*|;|\$)" <<<"$inhalt" ||
        grep -qE "$anfang($wort)\"" <<<"$inhalt" ||
        grep -qE "$anfang($klausel)[[:space:]]" <<<"$inhalt"; then
        echo "$datei"
    fi
done)
if [ -n "$sql" ]; then
    echo "SQL text above the data units:" $sql
    fehler=1
fi

if [ "$fehler" -eq 0 ]; then
    echo "layers point one way"
fi
exit "$fehler"
