/*
 * Goes through the arguments in order and answers the first version or help option it meets on
 * stdout with exit code 0. Without one it returns nothing, and main() goes on to create the
 * QApplication.
 */
#include "befehlszeile.h"

#include "programm.h"

#include <cstdio>
#include <cstring>

namespace {

void schreibe(const QString& text)
{
    // UTF-8, as the export tool writes, whatever the system's own code page.
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

std::optional<int> Befehlszeile::beantworte(int argc, char* argv[])
{
    // Starts at 1, as argv[0] is by convention the program's own name. The first match returns, so
    // "-v --help" prints the version alone.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0) {
            schreibe(QStringLiteral("tavikdienste (") + Programm::kennung() + QLatin1Char(')'));
            return 0;
        }
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            schreibe(QStringLiteral(
                "Aufruf: tavikdienste [--help] [--version]\n\n"
                "Kirchenmusikalische Dienste erfassen, den Einsatzbericht drucken und die Abrechnung "
                "erstellen.\n"
                "Das Programm öffnet sein Fenster; alle Daten liegen in tavikdienste.db im "
                "Dokumente-Ordner.\n\n"
                "Optionen:\n"
                "  -h, --help     diese Hilfe zeigen\n"
                "  -v, --version  die Version zeigen\n\n"
                "Berichte ohne Fenster: tavikdienste-export --help\n"
                "Mehr in „man tavikdienste“."));
            return 0;
        }
    }
    return std::nullopt;
}
