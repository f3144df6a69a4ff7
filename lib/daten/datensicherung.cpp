#include "daten/datensicherung.h"

#include "dateisystem/datei_sync.h"
#include "datenbank/database.h"
#include "fehler/fehler.h"
#include "fehler/system_fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

// The start-up backup runs on its own thread; a restore must not meet it
// half-way, nor two restores each other.
std::mutex g_sperre;

const QString vorWiederherstellungZusatz = QStringLiteral("-vor-Wiederherstellung");
// The files a database may have beside it while a write is under way.
const QStringList begleitDateien = {QStringLiteral("-journal"), QStringLiteral("-wal")};

QString anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

void umbenennen(const QString& von, const QString& nach)
{
    // rename() replaces the target in one step, which QFile::rename does not.
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0)
        wirfSystemFehler(errno, nach, QStringLiteral("rename"));
}

void ordnerAnlegen(const QString& ordner)
{
    if (!QDir().mkpath(ordner))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Der Ordner „%1“ für die Datensicherungen lässt sich nicht anlegen.")
                         .arg(anzeige(ordner)),
                     ordner);
}

// A new, empty file with a hidden name in a folder, removed again unless it
// was handed on by a rename.
class TempDatei {
public:
    explicit TempDatei(const QString& ordner)
    {
        for (int versuch = 0; versuch < 100; ++versuch) {
            const QString name = QDir(ordner).filePath(
                QStringLiteral(".tavikdienste-%1.tmp").arg(QRandomGenerator::global()->generate64(), 0, 36));
            QFile datei(name);
            if (datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                m_pfad = name;
                return;
            }
            if (QFileInfo::exists(name))
                continue;
            throw Fehler(
                Fehler::Art::SchreibenFehlgeschlagen,
                QStringLiteral("Im Ordner „%1“ lässt sich keine Datei anlegen.").arg(anzeige(ordner)),
                name + QStringLiteral(": ") + datei.errorString());
        }
        throw Fehler(Fehler::Art::SchreibenFehlgeschlagen,
                     QStringLiteral("Im Ordner „%1“ lässt sich keine Datei anlegen.").arg(anzeige(ordner)),
                     ordner);
    }
    ~TempDatei()
    {
        if (m_pfad.isEmpty())
            return;
        QFile::remove(m_pfad);
        for (const QString& zusatz : begleitDateien)
            QFile::remove(m_pfad + zusatz);
    }
    TempDatei(const TempDatei&) = delete;
    TempDatei& operator=(const TempDatei&) = delete;

    const QString& pfad() const { return m_pfad; }
    void uebergeben() { m_pfad.clear(); }

private:
    QString m_pfad;
};

bool gleicherInhalt(const QString& a, const QString& b)
{
    QFile dateiA(a);
    QFile dateiB(b);
    if (!dateiA.open(QIODevice::ReadOnly) || !dateiB.open(QIODevice::ReadOnly))
        return false;
    if (dateiA.size() != dateiB.size())
        return false;
    constexpr qint64 stueck = 1 << 16;
    while (!dateiA.atEnd()) {
        const QByteArray teilA = dateiA.read(stueck);
        if (teilA.isEmpty() || teilA != dateiB.read(stueck))
            return false;
    }
    return true;
}

// The bytes as they are, for a file SQLite may not be able to read.
void kopiereBytes(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Die Datei „%1“ lässt sich nicht lesen.").arg(anzeige(quelle)),
                     quelle + QStringLiteral(": ") + ein.errorString());
    const QString ordner = QFileInfo(ziel).absolutePath();
    TempDatei temp(ordner);
    {
        QFile aus(temp.pfad());
        if (!aus.open(QIODevice::WriteOnly))
            throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, QString(),
                         temp.pfad() + QStringLiteral(": ") + aus.errorString());
        while (!ein.atEnd()) {
            const QByteArray teil = ein.read(1 << 16);
            if (teil.isEmpty() && ein.error() != QFileDevice::NoError)
                throw Fehler(Fehler::Art::Fehlt,
                             QStringLiteral("Die Datei „%1“ lässt sich nicht lesen.").arg(anzeige(quelle)),
                             quelle + QStringLiteral(": ") + ein.errorString());
            if (aus.write(teil) != teil.size())
                throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, QString(),
                             temp.pfad() + QStringLiteral(": ") + aus.errorString());
        }
        if (!aus.flush())
            throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, QString(),
                         temp.pfad() + QStringLiteral(": ") + aus.errorString());
    }
    DateiSync::datei(temp.pfad());
    umbenennen(temp.pfad(), ziel);
    temp.uebergeben();
}

const QRegularExpression& namensMuster()
{
    static const QRegularExpression muster(
        QStringLiteral("^tavikdienste-(\\d{4})-(\\d{2})-(\\d{2})(-vor-Wiederherstellung(?:-\\d+)?)?\\.db$"));
    return muster;
}

QString tagesName(const QDate& datum)
{
    return QStringLiteral("tavikdienste-%1.db").arg(datum.toString(QStringLiteral("yyyy-MM-dd")));
}

int monatsNummer(const QDate& datum)
{
    return datum.year() * 12 + datum.month() - 1;
}

struct Benannt {
    QString name;
    QDate datum;
    bool vor = false;
};

QList<Benannt> unsere(const QStringList& namen)
{
    QList<Benannt> ergebnis;
    for (const QString& name : namen) {
        bool vor = false;
        if (const auto datum = Datensicherung::datumAusName(name, &vor))
            ergebnis.append({name, *datum, vor});
    }
    return ergebnis;
}

QStringList backupNamen(const QString& ordner)
{
    return QDir(ordner).entryList({QStringLiteral("tavikdienste-*.db")}, QDir::Files, QDir::Name);
}

} // namespace

Datensicherung::Datensicherung(QString datenbank, QString ordner)
    : m_datenbank(std::move(datenbank))
    , m_ordner(std::move(ordner))
{
}

QString Datensicherung::ordnerFuer(const QString& datenbank)
{
    return QFileInfo(datenbank).absoluteDir().filePath(QStringLiteral("Tavik-Dienste Sicherungen"));
}

std::optional<QDate> Datensicherung::datumAusName(const QString& name, bool* vorWiederherstellung)
{
    const QRegularExpressionMatch treffer = namensMuster().match(name);
    if (!treffer.hasMatch())
        return std::nullopt;
    const QDate datum(treffer.captured(1).toInt(), treffer.captured(2).toInt(), treffer.captured(3).toInt());
    if (!datum.isValid())
        return std::nullopt;
    if (vorWiederherstellung)
        *vorWiederherstellung = treffer.hasCaptured(4) && !treffer.captured(4).isEmpty();
    return datum;
}

QStringList Datensicherung::behalten(const QStringList& namen, const QDate& heute)
{
    const QList<Benannt> backups = unsere(namen);
    QSet<QString> bleiben;
    // Sorted by date; a day's regular backup comes before its restore copies.
    QList<Benannt> regulaere;
    for (const Benannt& b : backups) {
        // A date after today (a clock set wrong) is not ours to judge.
        if (b.datum >= heute.addDays(-(tageVoll - 1)))
            bleiben.insert(b.name);
        if (!b.vor)
            regulaere.append(b);
    }
    std::sort(regulaere.begin(), regulaere.end(), [](const Benannt& a, const Benannt& b) {
        return a.datum != b.datum ? a.datum < b.datum : a.name < b.name;
    });
    // The newest backup stays however old: a database left unchanged for a
    // long time must not end up without any backup.
    if (!regulaere.isEmpty())
        bleiben.insert(regulaere.last().name);
    QSet<int> monateGesehen;
    for (const Benannt& b : std::as_const(regulaere)) {
        const int abstand = monatsNummer(heute) - monatsNummer(b.datum);
        if (abstand < 0 || abstand >= monateErste)
            continue;
        if (!monateGesehen.contains(monatsNummer(b.datum))) {
            monateGesehen.insert(monatsNummer(b.datum));
            bleiben.insert(b.name);
        }
    }
    QStringList ergebnis;
    for (const QString& name : namen)
        if (bleiben.contains(name) || !datumAusName(name))
            ergebnis.append(name);
    return ergebnis;
}

// Whether the database changed is decided by content, not by time stamps or
// header fields: the online backup of one and the same database gives the
// same bytes every time (the page images, and the header fields the copy
// sets, follow from the source alone), so a fresh copy that equals the
// newest backup byte for byte means nothing changed. Modification times lie
// after a copy or a clock change, and the header's change counter is not
// kept up in every journal mode; the copy costs little at the size of our
// database and runs off the screen's thread.
QString Datensicherung::sichereWennGeaendert(const QDate& heute)
{
    const std::lock_guard<std::mutex> sperre(g_sperre);
    ordnerAnlegen(m_ordner);
    TempDatei temp(m_ordner);
    {
        Database quelle = Database::openReadOnly(m_datenbank);
        Database ziel = Database::open(temp.pfad());
        quelle.copyTo(ziel);
    }
    DateiSync::datei(temp.pfad());

    QList<Benannt> regulaere;
    for (const Benannt& b : unsere(backupNamen(m_ordner)))
        if (!b.vor)
            regulaere.append(b);
    if (!regulaere.isEmpty()) {
        const Benannt neueste =
            *std::max_element(regulaere.begin(), regulaere.end(),
                              [](const Benannt& a, const Benannt& b) { return a.datum < b.datum; });
        if (gleicherInhalt(temp.pfad(), QDir(m_ordner).filePath(neueste.name)))
            return {};
    }
    const QString ziel = QDir(m_ordner).filePath(tagesName(heute));
    umbenennen(temp.pfad(), ziel);
    temp.uebergeben();
    DateiSync::ordner(m_ordner);
    return ziel;
}

QStringList Datensicherung::aufraeumen(const QDate& heute)
{
    const std::lock_guard<std::mutex> sperre(g_sperre);
    const QStringList namen = backupNamen(m_ordner);
    const QStringList bleiben = behalten(namen, heute);
    QStringList geloescht;
    QDir ordner(m_ordner);
    for (const QString& name : namen) {
        if (bleiben.contains(name))
            continue;
        if (!ordner.remove(name))
            throw Fehler(Fehler::Art::SchreibenFehlgeschlagen,
                         QStringLiteral("Die alte Datensicherung „%1“ lässt sich nicht löschen.").arg(name),
                         ordner.filePath(name));
        for (const QString& zusatz : begleitDateien)
            ordner.remove(name + zusatz);
        geloescht.append(name);
    }
    return geloescht;
}

QList<SicherungsEintrag> Datensicherung::liste() const
{
    QList<SicherungsEintrag> eintraege;
    for (const Benannt& b : unsere(backupNamen(m_ordner))) {
        SicherungsEintrag e;
        e.name = b.name;
        e.pfad = QDir(m_ordner).filePath(b.name);
        e.datum = b.datum;
        e.vorWiederherstellung = b.vor;
        const QFileInfo info(e.pfad);
        e.groesse = info.size();
        e.geaendert = info.lastModified();
        try {
            Database db = Database::openReadOnly(e.pfad);
            const ResultRows zeilen = db.query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"));
            e.dienste = zeilen.isEmpty() ? 0 : zeilen.first().value(QStringLiteral("n")).toInt();
        } catch (const Fehler& f) {
            e.lesefehler = f.detail().isEmpty() ? f.meldung() : f.detail();
        }
        eintraege.append(e);
    }
    std::sort(eintraege.begin(), eintraege.end(), [](const SicherungsEintrag& a, const SicherungsEintrag& b) {
        if (a.datum != b.datum)
            return a.datum > b.datum;
        if (a.geaendert != b.geaendert)
            return a.geaendert > b.geaendert;
        return a.name > b.name;
    });
    return eintraege;
}

void Datensicherung::pruefe(const QString& sicherung)
{
    const QString name = QFileInfo(sicherung).fileName();
    const QString beschaedigt =
        QStringLiteral("Die Sicherung „%1“ ist beschädigt oder keine Datenbank von Tavik-Dienste.").arg(name);
    if (!QFileInfo(sicherung).isFile())
        throw Fehler(Fehler::Art::Fehlt, QStringLiteral("Die Sicherung „%1“ gibt es nicht mehr.").arg(name),
                     sicherung);
    QString erste;
    try {
        Database db = Database::openReadOnly(sicherung);
        const ResultRows pruefung = db.query(QStringLiteral("PRAGMA integrity_check"));
        erste = pruefung.isEmpty() ? QString()
                                   : pruefung.first().value(QStringLiteral("integrity_check")).toText();
        if (erste == QLatin1String("ok"))
            // A sound database of another program would come back as an empty one.
            db.query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"));
    } catch (const Fehler& f) {
        if (f.art() == Fehler::Art::Beschaedigt || f.art() == Fehler::Art::Sonstiges)
            throw Fehler(Fehler::Art::Beschaedigt, beschaedigt, f.detail());
        throw;
    }
    if (erste != QLatin1String("ok"))
        throw Fehler(Fehler::Art::Beschaedigt, beschaedigt, QStringLiteral("integrity_check: ") + erste);
}

QString Datensicherung::stelleWiederHer(const QString& sicherung, const QDate& heute)
{
    const std::lock_guard<std::mutex> sperre(g_sperre);
    pruefe(sicherung);
    ordnerAnlegen(m_ordner);

    // The present state first, as it lies on the disk: a damaged file may be
    // unreadable for SQLite, and a journal beside it belongs to it.
    QString vorher;
    const QFileInfo jetzt(m_datenbank);
    if (jetzt.exists() && jetzt.size() > 0) {
        const QString basis =
            QStringLiteral("tavikdienste-%1%2")
                .arg(heute.toString(QStringLiteral("yyyy-MM-dd")), vorWiederherstellungZusatz);
        vorher = QDir(m_ordner).filePath(basis + QStringLiteral(".db"));
        for (int nummer = 2; QFileInfo::exists(vorher); ++nummer)
            vorher = QDir(m_ordner).filePath(basis + QStringLiteral("-%1.db").arg(nummer));
        kopiereBytes(m_datenbank, vorher);
        for (const QString& zusatz : begleitDateien)
            if (QFileInfo::exists(m_datenbank + zusatz))
                kopiereBytes(m_datenbank + zusatz, vorher + zusatz);
        DateiSync::ordner(m_ordner);
    }

    const QString datenbankOrdner = jetzt.absolutePath();
    TempDatei temp(datenbankOrdner);
    {
        Database quelle = Database::openReadOnly(sicherung);
        Database ziel = Database::open(temp.pfad());
        quelle.copyTo(ziel);
    }
    DateiSync::datei(temp.pfad());
    try {
        pruefe(temp.pfad());
    } catch (const Fehler& f) {
        throw Fehler(Fehler::Art::Beschaedigt,
                     QStringLiteral("Die zurückgeschriebenen Daten haben die Prüfung nicht bestanden."),
                     f.detail());
    }
    if (jetzt.exists())
        QFile::setPermissions(temp.pfad(), QFile::permissions(m_datenbank));

    // A journal of the old file would be played into the new one at the next
    // open: it goes first (its copy is kept above).
    for (const QString& zusatz :
         {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString begleiter = m_datenbank + zusatz;
        if (QFileInfo::exists(begleiter) && ::unlink(QFile::encodeName(begleiter).constData()) != 0)
            wirfSystemFehler(errno, begleiter, QStringLiteral("unlink"));
    }
    umbenennen(temp.pfad(), m_datenbank);
    temp.uebergeben();
    DateiSync::ordner(datenbankOrdner);
    return vorher;
}
