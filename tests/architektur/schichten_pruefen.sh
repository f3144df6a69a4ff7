#!/usr/bin/env bash
# The layers of lib/ point one way: a file may include only files of its own
# layer or of the layers below it, and no widget holds SQL text.
#   runner → screens → screen bases, reports → shell → plain widgets →
#   platform → data units → data store → failure type
set -u
lib=${1:?usage: schichten_pruefen.sh LIBDIR}
cd "$lib" || exit 2

stufe() {
    case "$1" in
    app_global.h | build_settings.h) echo -1 ;;
    fehler/*) echo 0 ;;
    datenbank/*) echo 1 ;;
    daten/* | pdf/*) echo 2 ;;
    plattform/* | vars_und_consts.*) echo 3 ;;
    bausteine/* | musterformat/* | dialoge/*) echo 4 ;;
    shell/*) echo 5 ;;
    screens/stammdaten/* | berichte/* | excel_export/* | pdf_ostelbing_export/* | jahresuebersicht/*) echo 6 ;;
    screens/* | alle_dienste_* | *.h | *.cpp) echo 7 ;;
    *) echo 99 ;;
    esac
}

fehler=0
while IFS= read -r datei; do
    eigene=$(stufe "$datei")
    while IFS= read -r ziel; do
        [ -n "$ziel" ] || continue
        [ -e "$ziel" ] || continue # generated headers and the like
        if [ "$(stufe "$ziel")" -gt "$eigene" ]; then
            echo "$datei includes \"$ziel\", a layer above it"
            fehler=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$datei")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

# Statements live in the data units and the reports, never in a widget.
sql=$(grep -rlE '"[[:space:]]*(SELECT|INSERT|UPDATE|DELETE)[[:space:]]' screens bausteine shell dialoge \
    alle_dienste_*.cpp 2>/dev/null)
if [ -n "$sql" ]; then
    echo "SQL text in widget code:" $sql
    fehler=1
fi

if [ "$fehler" -eq 0 ]; then
    echo "layers point one way"
fi
exit "$fehler"
