#include "daten/datensicherung.h"

#include "dateisystem/datei_art.h"
#include "dateisystem/datei_sync.h"
#include "dateisystem/datei_system.h"
#include "dateisystem/datenbank_dateien.h"
#include "daten/daten_melder.h"
#include "daten/schema_skript.h"
#include "datenbank/database.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <mutex>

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
    // Replaces the target in one step, which QFile::rename does not.
    Dateisystem::ersetzen(von, nach);
}

void ordnerAnlegen(const QString& ordner)
{
    if (!QDir().mkpath(ordner))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Der Ordner „%1“ für die Datensicherungen lässt sich nicht anlegen.")
                         .arg(anzeige(ordner)),
                     ordner);
}

// The permission bits a file of the database's takes: its own, or only the
// owner's when there is none yet. A backup is as private as the database.
unsigned modusVon(const QString& datenbank)
{
    const Dateisystem::Angaben st = Dateisystem::ansehenDurchLinks(datenbank);
    if (st.art == Dateisystem::Art::Datei)
        return st.modus & 0777;
    return 0600;
}

// A new, empty file with a hidden name in a folder, removed again unless it
// was handed on by a rename. Start-up removes what a killed process left of
// these (DateiReste knows the name).
class TempDatei {
public:
    TempDatei(const QString& ordner, unsigned modus)
    {
        for (int versuch = 0; versuch < 100; ++versuch) {
            const QString name = QDir(ordner).filePath(
                QStringLiteral(".tavikdienste-%1.tmp").arg(QRandomGenerator::global()->generate64(), 0, 36));
            try {
                // Exactly the database's permission bits, whatever the umask.
                std::optional<Dateisystem::NeueDatei> datei =
                    Dateisystem::NeueDatei::anlegen(name, modus, true);
                if (!datei)
                    continue;
                datei->schliessen();
            } catch (const Fehler& f) {
                throw Fehler(
                    Fehler::Art::SchreibenFehlgeschlagen,
                    QStringLiteral("Im Ordner „%1“ lässt sich keine Datei anlegen.").arg(anzeige(ordner)),
                    f.detail());
            }
            m_pfad = name;
            return;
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

bool gleicherInhalt(const QString& neu, const QString& sicherung)
{
    QFile dateiA(neu);
    if (!dateiA.open(QIODevice::ReadOnly))
        return false;
    // The backup folder is the user's: what lies there under a backup's name
    // may be anything.
    QFile dateiB;
    if (!Dateisystem::oeffneGewoehnlich(sicherung, dateiB))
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
void kopiereBytes(const QString& quelle, const QString& ziel, unsigned modus)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Die Datei „%1“ lässt sich nicht lesen.").arg(anzeige(quelle)),
                     quelle + QStringLiteral(": ") + ein.errorString());
    const QString ordner = QFileInfo(ziel).absolutePath();
    TempDatei temp(ordner, modus);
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
    // A day's second and later backups are numbered from 2 on.
    static const QRegularExpression muster(
        QStringLiteral("^tavikdienste-(\\d{4})-(\\d{2})-(\\d{2})(?:-([2-9]|[1-9]\\d+)|(-vor-"
                       "Wiederherstellung(?:-\\d+)?))?\\.db$"));
    return muster;
}

QString tagesName(const QDate& datum, int nummer = 1)
{
    const QString tag = datum.toString(QStringLiteral("yyyy-MM-dd"));
    return nummer <= 1 ? QStringLiteral("tavikdienste-%1.db").arg(tag)
                       : QStringLiteral("tavikdienste-%1-%2.db").arg(tag).arg(nummer);
}

int monatsNummer(const QDate& datum)
{
    return datum.year() * 12 + datum.month() - 1;
}

struct Benannt {
    QString name;
    QDate datum;
    bool vor = false;
    int nummer = 1; // the how-manieth regular backup of its day

    // Made later: a later day, or the same day's later regular backup.
    bool spaeterAls(const Benannt& b) const
    {
        if (datum != b.datum)
            return datum > b.datum;
        return nummer > b.nummer;
    }
};

QList<Benannt> unsere(const QStringList& namen)
{
    QList<Benannt> ergebnis;
    for (const QString& name : namen) {
        Benannt b{name, {}, false, 1};
        if (const auto datum = Datensicherung::datumAusName(name, &b.vor, &b.nummer)) {
            b.datum = *datum;
            ergebnis.append(b);
        }
    }
    return ergebnis;
}

// Only regular files count, looked at without following links: a pipe or a
// link to one under a backup's name would block whoever opens it.
QStringList backupNamen(const QString& ordner)
{
    QStringList namen;
    const QDir dir(ordner);
    for (const QString& name : dir.entryList({QStringLiteral("tavikdienste-*.db")},
                                             QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name))
        if (dateiArtVon(dir.filePath(name)) == DateiArt::Datei)
            namen.append(name);
    return namen;
}

// A table of the schema script and the columns the program reads of it.
// A table the script gained later may be missing from an older backup.
struct Tabelle {
    QString name;
    QStringList spalten;
    bool pflicht = true;
};

// Taken from the script itself, so that a table or column it gains later is
// asked for without anyone remembering this place.
QList<Tabelle> tabellenAus(const QString& schema)
{
    Database leer = Database::open(QStringLiteral(":memory:"));
    leer.executeScript(SchemaSkript::grundteil(schema));
    QSet<QString> pflicht;
    for (const ResultRow& zeile :
         leer.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'")))
        pflicht.insert(zeile.value(QStringLiteral("name")).toText());
    leer.executeScript(SchemaSkript::ergaenzung(schema));
    QList<Tabelle> tabellen;
    for (const ResultRow& zeile :
         leer.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                   "'sqlite!_%' ESCAPE '!' ORDER BY rowid"))) {
        const QString name = zeile.value(QStringLiteral("name")).toText();
        Tabelle t{name, {}, pflicht.contains(name)};
        for (const ResultRow& spalte :
             leer.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {t.name}))
            t.spalten.append(spalte.value(QStringLiteral("name")).toText());
        tabellen.append(t);
    }
    return tabellen;
}

// What pruefeAufbau finds amiss: already a sentence for the user.
struct Aufbaufehler : Fehler {
    using Fehler::Fehler;
};

// Whether a file holds the program's tables as tables with every column it
// reads; throws Aufbaufehler with a sentence that names what is amiss.
void pruefeAufbau(Database& db, const QList<Tabelle>& tabellen, const QString& name)
{
    const auto abgelehnt = [&](const QString& grund, const QString& detail) {
        throw Aufbaufehler(
            Fehler::Art::Beschaedigt,
            QStringLiteral("Die Sicherung „%1“ ist keine vollständige Datenbank von Tavik-Dienste: "
                           "%2 Sie wird nicht übernommen.")
                .arg(name, grund),
            detail);
    };
    for (const Tabelle& t : tabellen) {
        const ResultRows art = db.query(
            QStringLiteral("SELECT type, sql FROM sqlite_schema WHERE lower(name) = lower(?)"), {t.name});
        if (art.isEmpty() && !t.pflicht)
            continue;
        if (art.isEmpty())
            abgelehnt(QStringLiteral("Die Tabelle „%1“ fehlt.").arg(t.name),
                      QStringLiteral("no table %1").arg(t.name));
        const QString typ = art.first().value(QStringLiteral("type")).toText();
        const QString sql = art.first().value(QStringLiteral("sql")).toText().simplified();
        const bool virtuell = sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        if (typ != QLatin1String("table") || virtuell) {
            const QString was = virtuell                          ? QStringLiteral("eine virtuelle Tabelle")
                                : typ == QLatin1String("view")    ? QStringLiteral("eine Sicht")
                                : typ == QLatin1String("index")   ? QStringLiteral("ein Index")
                                : typ == QLatin1String("trigger") ? QStringLiteral("ein Trigger")
                                                                  : QStringLiteral("keine Tabelle");
            abgelehnt(QStringLiteral("„%1“ ist dort keine Tabelle, sondern %2.").arg(t.name, was),
                      QStringLiteral("%1 ist %2").arg(t.name, was));
        }
        // hidden: 0 a stored column, 1 hidden, 2 and 3 generated: computed on
        // every read, by an expression the file brings along.
        QHash<QString, int> vorhanden;
        for (const ResultRow& spalte :
             db.query(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?)"), {t.name}))
            vorhanden.insert(spalte.value(QStringLiteral("name")).toText().toLower(),
                             int(spalte.value(QStringLiteral("hidden")).toInt()));
        for (const QString& spalte : t.spalten) {
            const auto gefunden = vorhanden.constFind(spalte.toLower());
            if (gefunden == vorhanden.cend())
                abgelehnt(QStringLiteral("Der Tabelle „%1“ fehlt die Spalte „%2“.").arg(t.name, spalte),
                          QStringLiteral("no column %1.%2").arg(t.name, spalte));
            if (*gefunden != 0)
                abgelehnt(QStringLiteral("Die Spalte „%2“ der Tabelle „%1“ speichert keine Werte, sie "
                                         "berechnet sie.")
                              .arg(t.name, spalte),
                          QStringLiteral("%1.%2 ist eine berechnete oder verborgene Spalte (hidden %3)")
                              .arg(t.name, spalte)
                              .arg(*gefunden));
        }
    }
}

// The most a restored file may take: four times the backup and its
// write-ahead log (indexes the backup lacks, texts it kept as UTF-16), and a
// megabyte for the schema.
qint64 groessteWiederherstellung(const QString& sicherung)
{
    qint64 bytes = QFileInfo(sicherung).size();
    if (dateiArtVon(sicherung + QStringLiteral("-wal")) == DateiArt::Datei)
        bytes += QFileInfo(sicherung + QStringLiteral("-wal")).size();
    return 4 * bytes + (qint64(1) << 20);
}

// The rows of every table, column by column as the program knows them; the
// target's schema gives each value its declared type. Stored values take
// about as much room in the new file as in the backup: values that add up to
// far more are no stored data, and the copy stops before the file grows.
void uebertrage(Database& quelle, Database& ziel, const QList<Tabelle>& tabellen, const QString& sicherung)
{
    const qint64 grenze = groessteWiederherstellung(sicherung);
    qint64 gelesen = 0;
    Transaction tx(ziel);
    for (const Tabelle& t : tabellen) {
        // What an older backup does not have stays empty (pruefeAufbau let
        // only such a table be missing).
        if (!t.pflicht && quelle
                              .query(QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE type = 'table' "
                                                    "AND lower(name) = lower(?)"),
                                     {t.name})
                              .isEmpty())
            continue;
        QStringList spalten;
        QStringList platzhalter;
        for (const QString& spalte : t.spalten) {
            spalten.append(Database::bezeichner(spalte));
            platzhalter.append(QStringLiteral("?"));
        }
        PreparedStatement lesen =
            quelle.prepare(QStringLiteral("SELECT %1 FROM main.%2")
                               .arg(spalten.join(QStringLiteral(", ")), Database::bezeichner(t.name)));
        PreparedStatement schreiben =
            ziel.prepare(QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                             .arg(Database::bezeichner(t.name), spalten.join(QStringLiteral(", ")),
                                  platzhalter.join(QStringLiteral(", "))));
        lesen.start();
        SqlValues werte;
        while (lesen.step()) {
            werte.clear();
            for (int i = 0; i < t.spalten.size(); ++i) {
                werte.append(lesen.value(i));
                gelesen += lesen.bytes(i) + 8;
            }
            if (gelesen > grenze)
                throw Aufbaufehler(Fehler::Art::Beschaedigt,
                                   QStringLiteral("Die Sicherung „%1“ würde beim Übernehmen auf mehr als "
                                                  "%2 MB anwachsen, viel mehr, als sie selbst enthält. Sie "
                                                  "wird nicht übernommen.")
                                       .arg(QFileInfo(sicherung).fileName())
                                       .arg(grenze / (1024 * 1024)),
                                   QStringLiteral("%1 Bytes an Werten aus einer Sicherung von %2 Bytes")
                                       .arg(gelesen)
                                       .arg(QFileInfo(sicherung).size()));
            schreiben.execute(werte);
        }
    }
    tx.commit();
}

} // namespace

Datensicherung::Datensicherung(QString datenbank, QString ordner, QString schema)
    : m_datenbank(std::move(datenbank))
    , m_ordner(std::move(ordner))
    , m_schema(std::move(schema))
{
}

QString Datensicherung::ordnerFuer(const QString& datenbank)
{
    return QFileInfo(datenbank).absoluteDir().filePath(QStringLiteral("Tavik-Dienste Sicherungen"));
}

std::optional<QDate> Datensicherung::datumAusName(const QString& name, bool* vorWiederherstellung,
                                                  int* nummer)
{
    const QRegularExpressionMatch treffer = namensMuster().match(name);
    if (!treffer.hasMatch())
        return std::nullopt;
    const QDate datum(treffer.captured(1).toInt(), treffer.captured(2).toInt(), treffer.captured(3).toInt());
    if (!datum.isValid())
        return std::nullopt;
    if (vorWiederherstellung)
        *vorWiederherstellung = treffer.hasCaptured(5) && !treffer.captured(5).isEmpty();
    if (nummer)
        *nummer = treffer.hasCaptured(4) && !treffer.captured(4).isEmpty() ? treffer.captured(4).toInt() : 1;
    return datum;
}

QStringList Datensicherung::behalten(const QStringList& namen, const QDate& heute)
{
    QSet<QString> bleiben;
    // Dated today or before; a date after today comes from a clock set wrong,
    // now or when it was made. Such a backup stays, and is never counted
    // among the newest, so that it cannot push a real one out.
    QList<Benannt> bisHeute;
    for (const Benannt& b : unsere(namen)) {
        if (b.datum > heute) {
            bleiben.insert(b.name);
            continue;
        }
        bisHeute.append(b);
        if (b.datum >= heute.addDays(-(tageVoll - 1)))
            bleiben.insert(b.name);
    }
    // Newest first; a day's regular backups, the last made first, before its restore copies.
    std::sort(bisHeute.begin(), bisHeute.end(), [](const Benannt& a, const Benannt& b) {
        if (a.datum != b.datum)
            return a.datum > b.datum;
        if (a.vor != b.vor)
            return !a.vor;
        if (a.nummer != b.nummer)
            return a.nummer > b.nummer;
        return a.name > b.name;
    });
    // However the dates lie (a clock set years ahead, months without use),
    // the newest few always stay.
    for (int i = 0; i < std::min<qsizetype>(immerBehalten, bisHeute.size()); ++i)
        bleiben.insert(bisHeute.at(i).name);
    QSet<int> monateGesehen;
    for (auto it = bisHeute.crbegin(); it != bisHeute.crend(); ++it) {
        if (it->vor)
            continue;
        const int monat = monatsNummer(it->datum);
        if (monatsNummer(heute) - monat >= monateErste)
            continue;
        if (!monateGesehen.contains(monat)) {
            monateGesehen.insert(monat);
            bleiben.insert(it->name);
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
    TempDatei temp(m_ordner, modusVon(m_datenbank));
    {
        Database quelle = Database::openReadOnly(m_datenbank);
        Database ziel = Database::open(temp.pfad());
        quelle.copyTo(ziel);
    }
    DateiSync::datei(temp.pfad());

    // Unchanged since the last backup made, or since today's: nothing to add.
    const QDir ordner(m_ordner);
    std::optional<Benannt> neueste;
    std::optional<Benannt> heutige;
    for (const Benannt& b : unsere(backupNamen(m_ordner))) {
        if (b.vor)
            continue;
        if (!neueste || b.spaeterAls(*neueste))
            neueste = b;
        if (b.datum == heute && (!heutige || b.spaeterAls(*heutige)))
            heutige = b;
    }
    for (const std::optional<Benannt>& b : {neueste, heutige})
        if (b && gleicherInhalt(temp.pfad(), ordner.filePath(b->name)))
            return {};
    // A name that is taken is never replaced: with the clock set back onto
    // the day of an older backup, that backup may hold far more than now.
    // The day's next number, after every name of the day there is, whatever
    // lies under it.
    int nummer = 1;
    for (const QString& name : ordner.entryList({QStringLiteral("tavikdienste-*.db")},
                                                QDir::AllEntries | QDir::System | QDir::Hidden)) {
        bool vor = false;
        int n = 1;
        if (datumAusName(name, &vor, &n) == heute && !vor)
            nummer = std::max(nummer, n + 1);
    }
    const QString ziel = ordner.filePath(tagesName(heute, nummer));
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
    const QList<Tabelle> tabellen = tabellenAus(m_schema);
    QList<SicherungsEintrag> eintraege;
    for (const Benannt& b : unsere(backupNamen(m_ordner))) {
        SicherungsEintrag e;
        e.name = b.name;
        e.pfad = QDir(m_ordner).filePath(b.name);
        e.datum = b.datum;
        e.nummer = b.nummer;
        e.vorWiederherstellung = b.vor;
        if (const Dateisystem::Angaben st = Dateisystem::ansehen(e.pfad); st.art != Dateisystem::Art::Fehlt) {
            e.groesse = st.groesse;
            // To the millisecond: two restores in one second are told apart.
            e.geaendert = QDateTime::fromMSecsSinceEpoch(st.geaendertMs);
        }
        try {
            // Swapped for a pipe or a link since the folder was read, or one
            // beside it: refused by the open, which looks first.
            Database db = Database::openForeign(e.pfad);
            db.setTimeLimit(std::chrono::milliseconds(lesezeitMs));
            pruefeAufbau(db, tabellen, b.name);
            const ResultRows zeilen = db.query(QStringLiteral("SELECT COUNT(*) AS n FROM main.Dienste"));
            e.dienste = zeilen.isEmpty() ? 0 : zeilen.first().value(QStringLiteral("n")).toInt();
        } catch (const Fehler& f) {
            e.lesefehler = f.detail().isEmpty() ? f.meldung() : f.detail();
        }
        eintraege.append(e);
    }
    // Newest first. Within a day the numbers in the names tell the order, as
    // modification times do not once the folder was copied to another computer.
    std::sort(eintraege.begin(), eintraege.end(), [](const SicherungsEintrag& a, const SicherungsEintrag& b) {
        if (a.datum != b.datum)
            return a.datum > b.datum;
        if (a.vorWiederherstellung == b.vorWiederherstellung && a.nummer != b.nummer)
            return a.nummer > b.nummer;
        if (a.geaendert != b.geaendert)
            return a.geaendert > b.geaendert;
        return a.name > b.name;
    });
    for (SicherungsEintrag& e : eintraege)
        e.mehrereAmTag = std::count_if(eintraege.cbegin(), eintraege.cend(),
                                       [&e](const SicherungsEintrag& f) { return f.datum == e.datum; }) > 1;
    return eintraege;
}

void Datensicherung::pruefe(const QString& sicherung) const
{
    const QString name = QFileInfo(sicherung).fileName();
    const QString beschaedigt =
        QStringLiteral("Die Sicherung „%1“ ist beschädigt oder keine Datenbank von Tavik-Dienste.").arg(name);
    if (const DateiArt art = dateiArtVon(sicherung); art == DateiArt::Fehlt)
        throw Fehler(Fehler::Art::Fehlt, QStringLiteral("Die Sicherung „%1“ gibt es nicht mehr.").arg(name),
                     sicherung);
    else if (art != DateiArt::Datei)
        throw Fehler(Fehler::Art::KeineDatei,
                     QStringLiteral("Die Sicherung „%1“ ist nicht lesbar: an ihrer Stelle liegt keine Datei, "
                                    "sondern %2.")
                         .arg(name, dateiArtText(art)),
                     sicherung + QStringLiteral(": keine gewöhnliche Datei"));
    QString erste;
    try {
        Database db = Database::openForeign(sicherung);
        const ResultRows pruefung = db.query(QStringLiteral("PRAGMA integrity_check"));
        erste = pruefung.isEmpty() ? QString()
                                   : pruefung.first().value(QStringLiteral("integrity_check")).toText();
        if (erste == QLatin1String("ok"))
            pruefeAufbau(db, tabellenAus(m_schema), name);
    } catch (const Aufbaufehler&) {
        throw;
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
    std::unique_lock<std::mutex> sperre(g_sperre);
    pruefe(sicherung);
    ordnerAnlegen(m_ordner);
    // Resolved once: every step below works on the same file, the one a
    // link in the database's place leads to (the link stays).
    const QString datenbank = DatenbankDateien::kanonisch(m_datenbank);
    // Whatever else lies beside it goes before the rename; a folder cannot.
    for (const QString& zusatz : DatenbankDateien::begleitEndungen())
        if (dateiArtVon(datenbank + zusatz) == DateiArt::Ordner)
            throw Fehler(Fehler::Art::KeineDatei,
                         QStringLiteral("Neben der Datenbank liegt der Ordner „%1“. Unter diesem Namen führt "
                                        "SQLite das Protokoll der Datenbank; bitte den Ordner entfernen oder "
                                        "umbenennen.")
                             .arg(QFileInfo(datenbank + zusatz).fileName()),
                         datenbank + zusatz);
    const unsigned modus = modusVon(datenbank);

    // The present state first, as it lies on the disk: a damaged file may be
    // unreadable for SQLite, and a journal beside it belongs to it.
    QString vorher;
    const QFileInfo jetzt(datenbank);
    if (jetzt.exists() && jetzt.size() > 0) {
        const QString basis =
            QStringLiteral("tavikdienste-%1%2")
                .arg(heute.toString(QStringLiteral("yyyy-MM-dd")), vorWiederherstellungZusatz);
        vorher = QDir(m_ordner).filePath(basis + QStringLiteral(".db"));
        for (int nummer = 2; QFileInfo::exists(vorher) || QFileInfo(vorher).isSymLink(); ++nummer)
            vorher = QDir(m_ordner).filePath(basis + QStringLiteral("-%1.db").arg(nummer));
        kopiereBytes(datenbank, vorher, modus);
        // Only files are copied: a pipe there would never end the read.
        for (const QString& zusatz : begleitDateien)
            if (dateiArtVon(datenbank + zusatz) == DateiArt::Datei)
                kopiereBytes(datenbank + zusatz, vorher + zusatz, modus);
        DateiSync::ordner(m_ordner);
    }

    const QString datenbankOrdner = jetzt.absolutePath();
    TempDatei temp(datenbankOrdner, modus);
    try {
        Database quelle = Database::openForeign(sicherung);
        Database ziel = Database::open(temp.pfad());
        ziel.executeScript(m_schema);
        uebertrage(quelle, ziel, tabellenAus(m_schema), sicherung);
    } catch (const Aufbaufehler&) {
        throw;
    } catch (const Fehler& f) {
        if (f.art() != Fehler::Art::Beschaedigt && f.art() != Fehler::Art::Sonstiges)
            throw;
        // Rows the program's schema refuses (two services under one number, say).
        throw Fehler(Fehler::Art::Beschaedigt,
                     QStringLiteral("Die Daten der Sicherung „%1“ lassen sich nicht übernehmen.")
                         .arg(QFileInfo(sicherung).fileName()),
                     f.detail());
    }
    DateiSync::datei(temp.pfad());
    try {
        pruefe(temp.pfad());
    } catch (const Fehler& f) {
        throw Fehler(Fehler::Art::Beschaedigt,
                     QStringLiteral("Die zurückgeschriebenen Daten haben die Prüfung nicht bestanden."),
                     f.detail());
    }

    // A journal of the old file would be played into the new one at the next
    // open: it goes first (its copy is kept above).
    // A pipe or a link there goes as well (only its name: what a link leads
    // to stays); a folder cannot, and the restore stops before the rename.
    for (const QString& zusatz : DatenbankDateien::begleitEndungen())
        Dateisystem::entfernen(datenbank + zusatz);
    umbenennen(temp.pfad(), datenbank);
    temp.uebergeben();
    DateiSync::ordner(datenbankOrdner);
    sperre.unlock();
    // Another file stands where the data were: every kind of data changed.
    DatenMelder::instanz().allesGeaendert();
    return vorher;
}
