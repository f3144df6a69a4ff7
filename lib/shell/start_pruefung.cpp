#include "shell/start_pruefung.h"

#include "fehler/fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

QString anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

StartPruefung::Ausgang ausgang(StartPruefung::Ergebnis ergebnis, const QString& text,
                               const QString& detail = {})
{
    StartPruefung::Ausgang a;
    a.ergebnis = ergebnis;
    a.text = text;
    a.detail = detail;
    return a;
}

QString beschaedigtText(const QString& datenbank)
{
    return QStringLiteral("Die Datenbankdatei „%1“ ist beschädigt. Tavik-Dienste öffnet sie nicht, damit "
                          "nichts weiter verloren geht; an der Datei wurde nichts verändert. Bitte eine "
                          "Sicherungskopie an ihre Stelle legen oder die Datei von einer Fachkraft prüfen "
                          "lassen.")
        .arg(anzeige(datenbank));
}

} // namespace

QString StartPruefung::sperrDatei(const QString& datenbank)
{
    return datenbank + QStringLiteral(".lock");
}

QString StartPruefung::belegtText()
{
    return QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt.");
}

StartPruefung::Ausgang StartPruefung::pruefe(const QString& datenbank, const QString& schema,
                                             QLockFile& sperre, int wartezeitMs)
{
    if (!sperre.isLocked()) {
        // A lock of a crashed instance is found stale by its process id; age alone never makes it stale.
        sperre.setStaleLockTime(0);
        if (!sperre.tryLock(0) && sperre.error() == QLockFile::LockFailedError)
            return ausgang(Ergebnis::LaeuftSchon,
                           QStringLiteral("Tavik-Dienste läuft bereits mit der Datenbank „%1“. Bitte das "
                                          "schon geöffnete Fenster benutzen.")
                               .arg(anzeige(datenbank)),
                           sperrDatei(datenbank));
        // Any other trouble with the lock file (a read-only folder, say) is the database's to report.
    }

    const bool neu = !QFileInfo(datenbank).exists() || QFileInfo(datenbank).size() == 0;
    try {
        Database db = Database::open(datenbank);
        db.setzeWartezeit(wartezeitMs);
        if (!neu) {
            // Only reads: a file that fails gets nothing written into it.
            const ResultRows pruefung = db.query(QStringLiteral("PRAGMA quick_check"));
            const QString erste = pruefung.isEmpty()
                                      ? QString()
                                      : pruefung.first().value(QStringLiteral("quick_check")).toText();
            if (erste != QLatin1String("ok"))
                return ausgang(Ergebnis::Beschaedigt, beschaedigtText(datenbank),
                               QStringLiteral("quick_check: ") + erste);
        }
        db.executeScript(schema);
        Ausgang a = ausgang(Ergebnis::Bereit, QString());
        a.verbindung.emplace(std::move(db));
        return a;
    } catch (const Fehler& f) {
        switch (f.art()) {
        case Fehler::Art::Belegt:
            return ausgang(Ergebnis::Belegt, belegtText(), f.detail());
        case Fehler::Art::Beschaedigt:
            return ausgang(Ergebnis::Beschaedigt, beschaedigtText(datenbank), f.detail());
        default:
            return ausgang(Ergebnis::Fehlgeschlagen,
                           QStringLiteral("Die Datenbank „%1“ lässt sich nicht öffnen oder einrichten.\n\n%2")
                               .arg(anzeige(datenbank), f.meldung()),
                           f.detail());
        }
    }
}
