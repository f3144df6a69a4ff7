#!/usr/bin/env bash
# The check of the system boundary catches what it is there for: each case
# changes a copy of the sources and expects the check to fail, naming the
# place; the unchanged copy passes, and so do the platform layer's own
# system calls and what only looks like them.
set -u
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/probe_laufen.sh"
wurzel=${1:?usage: systemgrenze_probe.sh SOURCEDIR}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
vorlage=$arbeit/vorlage
mkdir -p "$vorlage/tests"
cp -r "$wurzel/lib" "$wurzel/runner" "$wurzel/tools" "$vorlage/"
cp -r "$wurzel/tests/support" "$vorlage/tests/"

ok='the systems differ only in the platform layer'
# name | what is done to the copy (run inside it) | what the check must say
faelle=(
    "unverändert|:|$ok"
    "Systemaufruf in der Plattform|echo '#include <unistd.h>' >>lib/dateisystem/neu.cpp && printf '#ifdef _WIN32\n#endif\n' >>lib/plattform/neu.cpp|$ok"
    "nur ähnlich|printf '// #include <unistd.h>\n#if QT_VERSION >= 0x060400 && TAVIK_UNIXZEIT\n#endif\n#include \"daten/io.h\"\n' >>lib/daten/dienste.cpp|$ok"
    "POSIX-Kopf in den Daten|echo '#include <fcntl.h>' >>lib/daten/dienste.cpp|lib/daten/dienste.cpp:"
    "sys-Kopf im Werkzeug|echo '#  include <sys/stat.h>' >>tools/neu.cpp|tools/neu.cpp:"
    "Windows-Kopf im Programm, groß geschrieben|echo '#include <Windows.h>' >>runner/neu.cpp|runner/neu.cpp:"
    "io.h in einem Testhilfsmittel|echo '#include <io.h>' >>tests/support/neu.h|tests/support/neu.h:"
    "Frage nach Windows|printf '#if defined(Q_OS_WIN)\n#endif\n' >>lib/shell/neu.cpp|lib/shell/neu.cpp:1:"
    "Frage nach Linux im elif|printf '#if 0\n#elif __linux__\n#endif\n' >>lib/bausteine/neu.h|lib/bausteine/neu.h:2:"
    "ifdef _WIN32|printf '#ifdef _WIN32\n#endif\n' >>lib/plattformnah.cpp|lib/plattformnah.cpp:1:"
)

probe_laufen "$hier/systemgrenze_pruefen.sh" "$vorlage" "$ok" "${faelle[@]}"
