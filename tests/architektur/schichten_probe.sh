#!/usr/bin/env bash
# The layer check catches what it is there for: each case changes a copy of
# lib/ and expects the check to fail, naming the place; the unchanged copy
# passes.
set -u
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/probe_laufen.sh"
lib=${1:?usage: schichten_probe.sh LIBDIR}

# name | what is done to the copy (run inside it) | what the check must say
faelle=(
    "unverändert|:|layers point one way"
    "neuer Ordner|mkdir neu && echo 'int x;' >neu/neu.h|neu/: a folder that schichten.txt does not name"
    "Include nach oben aus neuem Ordner|mkdir neu && echo '#include \"shell/seite.h\"' >neu/neu.h && echo 'neu/ 2 Kern' >>schichten.txt|neu/neu.h includes \"shell/seite.h\", a layer above it"
    "Datei an der Wurzel|echo 'int y;' >lose.h|lose.h: a file at the root of lib/ that schichten.txt does not name"
    "Anweisung in der Plattform|echo 'auto q = QStringLiteral(\"select name from Benutzer\");' >>plattform/assets.cpp|SQL text above the data units: plattform/assets.cpp"
    "Anweisung in einem Bildschirm|echo 'auto q = \"DELETE\" \" FROM Dienste\";' >>screens/home/home_kuerzel.cpp|SQL text above the data units: screens/home/home_kuerzel.cpp"
    "Anweisung in einem Bericht|echo 'auto q = QStringLiteral(\"  SELECT e.gruppe FROM EntgeltTabelle e\");' >>excel_export/organistenabrechnung.cpp|SQL text above the data units: excel_export/organistenabrechnung.cpp"
    "Klausel in einem Bericht|echo 'auto k = QStringLiteral(\"            FROM Dienste d, Gemeinde g\\n\");' >>berichte/ortszeit.cpp|SQL text above the data units: berichte/ortszeit.cpp"
    "Ausnahme für einen Bericht|sed -i 's#^pdf_ostelbing_export/ .*#& anweisungen#' schichten.txt|the row of pdf_ostelbing_export/ has more than a path, a layer and a target"
)

probe_laufen "$hier/schichten_pruefen.sh" "$lib" "layers point one way" "${faelle[@]}"
