#include "shell/start_pruefung.h"

#include "dateisystem/datei_art.h"
#include "daten/datei_pruefung.h"
#include "daten/datensicherung.h"
#include "daten/schema_skript.h"
#include "fehler/fehler.h"
#include "plattform/datei_reste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

// Makes a relative path absolute, so the message names a place the user can find.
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

QString fremdText(const QString& datenbank)
{
    return QStringLiteral(
               "Die Datenbankdatei „%1“ enthält Trigger oder Sichten, die Tavik-Dienste nicht anlegt. "
               "Sie könnten beim Speichern Daten verändern oder löschen; deshalb öffnet Tavik-Dienste "
               "die Datei nicht, und es wurde nichts hineingeschrieben. Eine Wiederherstellung "
               "übernimmt nur die Daten, ohne Trigger und Sichten.")
        .arg(anzeige(datenbank));
}

} // namespace

QString StartPruefung::sperrDatei(const QString& datenbank)
{
    // Appends to the full name, so "a.db" gives "a.db.lock" in the same folder.
    return datenbank + QStringLiteral(".lock");
}

QString StartPruefung::belegtText()
{
    return QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt.");
}

StartPruefung::Ausgang StartPruefung::fehlgeschlagen(const Fehler& f, const QString& datenbank)
{
    switch (f.art()) {
    case Fehler::Art::Belegt:
        return ausgang(Ergebnis::Belegt, belegtText(), f.detail());
    case Fehler::Art::Beschaedigt:
        return ausgang(Ergebnis::Beschaedigt, beschaedigtText(datenbank), f.detail());
    case Fehler::Art::KeineDatei:
        return ausgang(Ergebnis::KeineDatei,
                       f.meldung() + QStringLiteral(" An der Datenbank wurde nichts verändert."), f.detail());
    default:
        return ausgang(Ergebnis::Fehlgeschlagen,
                       QStringLiteral("Die Datenbank „%1“ lässt sich nicht öffnen oder einrichten.\n\n%2")
                           .arg(anzeige(datenbank), f.meldung()),
                       f.detail());
    }
}

StartPruefung::Ausgang StartPruefung::pruefeSeiten(DateiPruefung& datei, const QString& datenbank)
{
    try {
        const QString befund = datei.schnellPruefung();
        // SQLite answers a clean check with exactly "ok"; any other text counts as damage and is
        // kept in the detail.
        if (befund != QLatin1String("ok"))
            return ausgang(Ergebnis::Beschaedigt, beschaedigtText(datenbank),
                           QStringLiteral("quick_check: ") + befund);
        return ausgang(Ergebnis::Bereit, QString());
    } catch (const Fehler& f) {
        return fehlgeschlagen(f, datenbank);
    }
}

namespace {

// A lock that names this very process was left by a killed instance whose
// process id the system has given to this one since (Windows hands ids out
// again soon, Wine at once): QLockFile finds that process running and takes
// the lock for live. Removing it fails while a lock of this process really
// holds the file, so a second check here still finds the first.
bool alteSperreDiesesProzesses(QLockFile& sperre)
{
    qint64 pid = 0;
    QString rechner;
    QString programm;
    // Host names ignore case; QLockFile writes Windows' computer name in capitals.
    if (!sperre.getLockInfo(&pid, &rechner, &programm) || pid != QCoreApplication::applicationPid() ||
        rechner.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return false;
    return sperre.removeStaleLockFile() && sperre.tryLock(0);
}

} // namespace

StartPruefung::Ausgang StartPruefung::pruefe(const QString& datenbank, const QString& schema,
                                             QLockFile& sperre, int wartezeitMs, SeitenPruefung seiten)
{
    if (!sperre.isLocked()) {
        // Only a file is a lock: a pipe there would block QLockFile's read of
        // it, and anything else is no second instance either.
        if (const DateiArt art = dateiArtVon(sperre.fileName());
            art != DateiArt::Datei && art != DateiArt::Fehlt)
            return ausgang(
                Ergebnis::Fehlgeschlagen,
                QStringLiteral("An der Stelle der Sperrdatei „%1“ liegt keine Datei, sondern %2. "
                               "Tavik-Dienste braucht diesen Namen, um die Datenbank vor einem zweiten "
                               "gleichzeitigen Start zu schützen; bitte „%3“ umbenennen oder "
                               "verschieben.")
                    .arg(anzeige(sperre.fileName()), dateiArtText(art),
                         QFileInfo(sperre.fileName()).fileName()),
                sperre.fileName());
        // A lock of a crashed instance is found stale by its process id; age alone never makes it stale.
        sperre.setStaleLockTime(0);
        if (!sperre.tryLock(0) && sperre.error() == QLockFile::LockFailedError &&
            !alteSperreDiesesProzesses(sperre))
            return ausgang(Ergebnis::LaeuftSchon,
                           QStringLiteral("Tavik-Dienste läuft bereits mit der Datenbank „%1“. Bitte das "
                                          "schon geöffnete Fenster benutzen.")
                               .arg(anzeige(datenbank)),
                           sperrDatei(datenbank));
        // Any other trouble with the lock file (a read-only folder, say) is the database's to report.
        if (sperre.isLocked())
            // No other instance works on these folders now: what lies there
            // under the program's temporary names is left by a killed one.
            DateiReste::aufraeumen(
                {QFileInfo(datenbank).absolutePath(), Datensicherung::ordnerFuer(datenbank)});
    }

    const bool neu = !QFileInfo(datenbank).exists() || QFileInfo(datenbank).size() == 0;
    try {
        DateiPruefung db = DateiPruefung::oeffne(datenbank, wartezeitMs);
        if (!neu) {
            // Defensive mode keeps them from running on the program's own
            // statements only in part: a trigger on a table fires on every save.
            const QStringList fremd = db.fremdeAnweisungen();
            if (!fremd.isEmpty())
                return ausgang(Ergebnis::Fremd, fremdText(datenbank),
                               QStringLiteral("triggers/views: ") + fremd.join(QStringLiteral(", ")));
        }
        if (!neu && seiten == SeitenPruefung::Nebenher && db.enthaeltSchema(schema)) {
            Ausgang a = ausgang(Ergebnis::Bereit, QString());
            a.verbindung.emplace(std::move(db));
            a.seitenPruefungOffen = true;
            return a;
        }
        if (!neu) {
            // Only reads: a file that fails gets nothing written into it.
            Ausgang seitenAusgang = pruefeSeiten(db, datenbank);
            if (seitenAusgang.ergebnis != Ergebnis::Bereit)
                return seitenAusgang;
        }
        try {
            db.richteEin(schema);
        } catch (const Fehler& f) {
            // A read-only copy of an older file is used as it is: what the
            // script gained later is missing there, and what would write it
            // says that it cannot.
            if (neu || f.art() != Fehler::Art::Schreibgeschuetzt ||
                !db.enthaeltSchema(SchemaSkript::grundteil(schema)))
                throw;
        }
        Ausgang a = ausgang(Ergebnis::Bereit, QString());
        a.verbindung.emplace(std::move(db));
        return a;
    } catch (const Fehler& f) {
        return fehlgeschlagen(f, datenbank);
    }
}
