/*
 * Checks a database's name and its companions before SQLite touches them, and throws at the first
 * one that holds something unsuitable. The name is first looked at as given; a link is followed
 * only if the caller allows it. The companion names are then built from the resolved path, because
 * SQLite puts them beside the real file and not beside the link.
 */
#include "dateisystem/datenbank_dateien.h"

#include "dateisystem/datei_art.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The caller passes the kind it found, so the message names what was seen without a second look.
[[noreturn]] void keineDatei(const QString& pfad, DateiArt art)
{
    const QFileInfo info(pfad);
    throw Fehler(Fehler::Art::KeineDatei,
                 QStringLiteral("„%1“ im Ordner „%2“ ist keine Datei, sondern %3. Tavik-Dienste öffnet "
                                "es nicht als Datenbank.")
                     .arg(info.fileName(), anzeige(info.absolutePath()), dateiArtText(art)),
                 QStringLiteral("%1: keine gewöhnliche Datei").arg(pfad));
}

[[noreturn]] void keinBegleiter(const QString& begleiter, DateiArt art)
{
    const QFileInfo info(begleiter);
    throw Fehler(Fehler::Art::KeineDatei,
                 QStringLiteral("Neben der Datenbank liegt „%1“, das keine Datei ist, sondern %2 (im Ordner "
                                "„%3“). Unter diesem Namen führt SQLite das Protokoll der Datenbank; "
                                "deshalb öffnet Tavik-Dienste sie nicht. Bitte „%1“ entfernen oder "
                                "umbenennen.")
                     .arg(info.fileName(), dateiArtText(art), anzeige(info.absolutePath())),
                 QStringLiteral("%1: keine gewöhnliche Datei").arg(begleiter));
}

} // namespace

const QStringList& DatenbankDateien::begleitEndungen()
{
    static const QStringList endungen = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                         QStringLiteral("-shm")};
    return endungen;
}

QString DatenbankDateien::kanonisch(const QString& pfad)
{
    // The limit of 40 steps ends a ring of links, which never gets a canonical path.
    QString name = pfad;
    // A link that leads nowhere yet: SQLite creates its target.
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        const QFileInfo info(name);
        if (const QString aufgeloest = info.canonicalFilePath(); !aufgeloest.isEmpty())
            return aufgeloest;
        if (!info.isSymLink())
            break;
        // symLinkTarget gives an absolute path, so the next round does not depend on the link's
        // folder.
        name = info.symLinkTarget();
    }
    // Nothing exists under this name, so only its folder can be resolved: with /d a link to /data,
    // /d/neu.db becomes /data/neu.db. If the folder is missing too, the absolute path stays as it
    // is.
    const QFileInfo info(name);
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(ordner.isEmpty() ? info.absolutePath() : ordner).filePath(info.fileName());
}

void DatenbankDateien::pruefeVorDemOeffnen(const QString& pfad, Verknuepfung verknuepfung)
{
    DateiArt art = dateiArtVon(pfad);
    if (art == DateiArt::Verknuepfung) {
        if (verknuepfung == Verknuepfung::Ablehnen)
            keineDatei(pfad, art);
        art = dateiArtVon(kanonisch(pfad));
        // Still a link: one that leads nowhere, which SQLite would create.
        if (art == DateiArt::Verknuepfung)
            art = DateiArt::Fehlt;
    }
    if (art != DateiArt::Datei && art != DateiArt::Fehlt)
        keineDatei(pfad, art);
    // If /a/x.db links to /b/y.db, the names checked are /b/y.db-journal, /b/y.db-wal and
    // /b/y.db-shm.
    const QString datei = kanonisch(pfad);
    for (const QString& endung : begleitEndungen()) {
        const DateiArt begleiter = dateiArtVon(datei + endung);
        if (begleiter != DateiArt::Datei && begleiter != DateiArt::Fehlt)
            keinBegleiter(datei + endung, begleiter);
    }
}
