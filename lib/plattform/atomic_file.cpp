#include "plattform/atomic_file.h"

#include "dateisystem/datei_sync.h"
#include "dateisystem/datei_system.h"
#include "dateisystem/datenbank_dateien.h"
#include "fehler/fehler.h"
#include "fehler/system_fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>

namespace {

QString anzeige(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void abgelehnt(const QString& meldung, const QString& path, const QString& grund)
{
    throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, meldung, path + QStringLiteral(": ") + grund);
}

// A path with its folder resolved through links, for comparing names of
// files that need not exist.
QString ortVon(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(ordner.isEmpty() ? info.absolutePath() : ordner).filePath(info.fileName());
}

// Refuses what must never be replaced by a document. The target is looked at
// through any links, as the rename would replace the file they lead to.
void pruefeZiel(const QString& path, const QString& ziel, const QStringList& geschuetzt)
{
    // The journal of a database is found by its name alone: a document
    // written there while none exists would be taken for a hot journal at the
    // next open, and the database rolled back with it.
    // SQLite keeps them beside the file a linked database leads to; beside
    // the link's own name they are kept from too.
    const QString ort = ortVon(ziel);
    for (const QString& datenbank : geschuetzt) {
        if (datenbank.isEmpty())
            continue;
        for (const QString& dbOrt : {ortVon(datenbank), DatenbankDateien::kanonisch(datenbank)})
            for (const QString& zusatz : DatenbankDateien::begleitEndungen())
                if (Dateisystem::gleicherName(ort, dbOrt + zusatz))
                    abgelehnt(QStringLiteral("„%1“ gehört zur Datenbank von Tavik-Dienste und wird nicht "
                                             "beschrieben. Bitte einen anderen Dateinamen wählen.")
                                  .arg(anzeige(path)),
                              path, QStringLiteral("companion of %1").arg(datenbank));
    }
    const Dateisystem::Angaben st = Dateisystem::ansehenDurchLinks(ziel);
    if (st.art == Dateisystem::Art::Fehlt)
        return; // nothing there yet: nothing to protect
    if (st.art == Dateisystem::Art::Ordner)
        abgelehnt(QStringLiteral("„%1“ ist ein Ordner. Bitte einen Dateinamen wählen.").arg(anzeige(path)),
                  path, QStringLiteral("Ordner"));
    if (st.art != Dateisystem::Art::Datei)
        abgelehnt(QStringLiteral("„%1“ ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein "
                                 "Socket). Dorthin wird nichts geschrieben.")
                      .arg(anzeige(path)),
                  path, QStringLiteral("keine gewöhnliche Datei"));
    // The rename would replace a file its owner protected from writing.
    if (!st.schreibbar)
        throw Fehler(Fehler::Art::Schreibgeschuetzt,
                     QStringLiteral("„%1“ ist schreibgeschützt und wird nicht ersetzt. Bitte einen anderen "
                                    "Dateinamen wählen.")
                         .arg(anzeige(path)),
                     path + QStringLiteral(": keine Schreibrechte"));
    for (const QString& datenbank : geschuetzt) {
        if (datenbank.isEmpty())
            continue;
        // The journal files belong to the database as much as the file itself.
        const QString kanonisch = DatenbankDateien::kanonisch(datenbank);
        QStringList teile{datenbank};
        for (const QString& zusatz : DatenbankDateien::begleitEndungen())
            teile << kanonisch + zusatz;
        for (const QString& teil : std::as_const(teile)) {
            if (Dateisystem::gleicheDatei(Dateisystem::ansehenDurchLinks(teil), st))
                abgelehnt(QStringLiteral("„%1“ ist die Datenbank von Tavik-Dienste und wird nicht "
                                         "überschrieben. Bitte einen anderen Dateinamen wählen.")
                              .arg(anzeige(path)),
                          path, QStringLiteral("dieselbe Datei wie %1").arg(teil));
        }
    }
}

// The file a link leads to, so that the link itself stays; the path as given
// when nothing (or a dangling link) is there.
QString zielVon(const QString& path)
{
    if (Dateisystem::ansehen(path).art == Dateisystem::Art::Link) {
        const QString kanonisch = QFileInfo(path).canonicalFilePath();
        if (!kanonisch.isEmpty())
            return kanonisch;
    }
    return path;
}

// Beside the target, so that the rename stays on one file system. New files
// get the usual permissions (umask applies); an existing target keeps its
// own. The ".tavik-" lets start-up know the file for its own after a kill.
class TempDatei {
public:
    // Failures name `gemeldet`, the path the user chose.
    TempDatei(const QString& ziel, const QString& gemeldet)
    {
        const QFileInfo info(ziel);
        const Dateisystem::Angaben alt = Dateisystem::ansehenDurchLinks(ziel);
        const bool behalten = alt.art == Dateisystem::Art::Datei;
        for (int versuch = 0; versuch < 100; ++versuch) {
            const QString name = QDir(info.absolutePath())
                                     .filePath(QStringLiteral(".%1.tavik-%2.tmp")
                                                   .arg(info.fileName())
                                                   .arg(QRandomGenerator::global()->generate(), 0, 36));
            std::optional<Dateisystem::NeueDatei> neu =
                Dateisystem::NeueDatei::anlegen(name, behalten ? alt.modus : 0666, behalten, gemeldet);
            if (neu) {
                m_datei.emplace(std::move(*neu));
                m_name = name;
                return;
            }
        }
        wirfSystemFehler(EEXIST, gemeldet, QStringLiteral("create"));
    }
    ~TempDatei()
    {
        m_datei.reset();
        if (!m_name.isEmpty())
            QFile::remove(m_name);
    }
    const QString& name() const { return m_name; }

    void schreiben(const QByteArray& bytes)
    {
        m_datei->schreiben(bytes);
        m_datei->sync();
        m_datei->schliessen();
    }

    // After a successful rename the name belongs to the target.
    void uebergeben() { m_name.clear(); }

private:
    std::optional<Dateisystem::NeueDatei> m_datei;
    QString m_name;
};

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, const QStringList& geschuetzt)
{
    if (path.isEmpty())
        abgelehnt(QStringLiteral("Es wurde kein Dateiname angegeben."), path, QStringLiteral("leerer Pfad"));
    const QString ziel = zielVon(path);
    pruefeZiel(path, ziel, geschuetzt);

    TempDatei temp(ziel, path);
    temp.schreiben(bytes);
    // Looked at once more: the target may have changed while the bytes were written.
    pruefeZiel(path, ziel, geschuetzt);
    Dateisystem::ersetzen(temp.name(), ziel);
    temp.uebergeben();
    DateiSync::ordner(QFileInfo(ziel).absolutePath());
}

void writeScratchFile(const QString& path, const QByteArray& bytes)
{
    std::optional<Dateisystem::NeueDatei> datei = Dateisystem::NeueDatei::anlegen(path, 0600);
    if (!datei)
        wirfSystemFehler(EEXIST, path, QStringLiteral("create"));
    try {
        datei->schreiben(bytes);
        datei->schliessen();
    } catch (...) {
        datei.reset();
        QFile::remove(path);
        throw;
    }
}
