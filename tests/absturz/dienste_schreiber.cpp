// Records services through the data unit, as the entry form does, one after
// another until it is killed; prints the id of every save that returned, one
// line each, flushed at once.
//   dienste_schreiber DATABASE USER EMPLOYER RATE

#include "daten/dienste_daten.h"
#include "fehler/fehler.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fputs("dienste_schreiber DATENBANK BENUTZER GEMEINDE ENTGELT\n", stderr);
        return 2;
    }
    DiensteDaten dienste(a.at(1));
    const qint64 benutzer = a.at(2).toLongLong();
    Dienst werte;
    werte.gemeindeNr = a.at(3).toLongLong();
    werte.entgeltNr = a.at(4).toLongLong();
    werte.km = QStringLiteral("12");
    for (qint64 i = 0;; ++i) {
        werte.datumVon = 1'700'000'000'000 + i * 3'600'000;
        werte.datumBis = werte.datumVon + 3'600'000;
        werte.bemerkung = QStringLiteral("Dienst %1").arg(i);
        try {
            const qint64 id = dienste.fuegeHinzu(benutzer, werte);
            std::printf("%lld\n", static_cast<long long>(id));
            std::fflush(stdout);
        } catch (const Fehler& f) {
            std::fprintf(stderr, "%s\n", f.what());
            return 1;
        }
    }
}
