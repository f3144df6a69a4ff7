#!/usr/bin/env bash
# The layer check catches what it is there for: each case changes a copy of
# lib/ and expects the check to fail, naming the place; the unchanged copy
# passes.
set -u
hier=$(cd "$(dirname "$0")" && pwd)
lib=${1:?usage: schichten_probe.sh LIBDIR}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# name | what is done to the copy (run inside it) | what the check must say
faelle=(
    "unverändert|:|layers point one way"
    "neuer Ordner|mkdir neu && echo 'int x;' >neu/neu.h|neu/: a folder that schichten.txt does not name"
    "Include nach oben aus neuem Ordner|mkdir neu && echo '#include \"shell/seite.h\"' >neu/neu.h && echo 'neu/ 2 Kern' >>schichten.txt|neu/neu.h includes \"shell/seite.h\", a layer above it"
    "Datei an der Wurzel|echo 'int y;' >lose.h|lose.h: a file at the root of lib/ that schichten.txt does not name"
    "Anweisung in der Plattform|echo 'auto q = QStringLiteral(\"select name from Benutzer\");' >>plattform/assets.cpp|SQL text above the data units: plattform/assets.cpp"
    "Anweisung in einem Bildschirm|echo 'auto q = \"DELETE\" \" FROM Dienste\";' >>screens/home/home_kuerzel.cpp|SQL text above the data units: screens/home/home_kuerzel.cpp"
)

fehler=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r name aenderung erwartet <<<"$fall"
    kopie="$arbeit/$RANDOM"
    cp -r "$lib" "$kopie"
    (cd "$kopie" && eval "$aenderung")
    ausgabe=$(bash "$hier/schichten_pruefen.sh" "$kopie" 2>&1)
    status=$?
    soll=1
    [ "$name" = unverändert ] && soll=0
    if [ "$status" -ne "$soll" ] || ! grep -qF -- "$erwartet" <<<"$ausgabe"; then
        echo "FAIL $name: exit $status, expected $soll and \"$erwartet\"; the check said:"
        echo "$ausgabe"
        fehler=1
    else
        echo "ok   $name"
    fi
done
exit "$fehler"
