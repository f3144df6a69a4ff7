#include "daten/entgelt_daten.h"

#include "datenbank/database.h"
#include "daten/abfrage_bausteine.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from EntgeltTabelle; ");

const QString einfuegen = QStringLiteral("INSERT INTO EntgeltTabelle (entgeltDefault, gruppe, "
                                         "artDesDienstes, stundenFaktor ) VALUES (?, ?, ?, ?) ");

const QString aendern = QStringLiteral(
    "UPDATE EntgeltTabelle SET gruppe = ?, artDesDienstes = ?, stundenFaktor = ? WHERE entgelt_id = ?");

const QString defaultAlleLoeschen = QStringLiteral("UPDATE EntgeltTabelle SET entgeltDefault = ? ");
const QString defaultSetzen =
    QStringLiteral("UPDATE EntgeltTabelle SET entgeltDefault = ? WHERE entgelt_id = ?;");

// Only the integer identifier is written into the text.
QString zaehlAbfrage(qint64 id)
{
    return QStringLiteral("            SELECT COUNT(entgelt_id) AS entgelt_id, COUNT(DISTINCT benutzer_id) "
                          "AS benutzer_id\n"
                          "            FROM Dienste\n"
                          "            WHERE entgelt_id = %1\n"
                          "          ")
        .arg(id);
}

const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE entgelt_id = ?");
const QString entgeltLoeschen = QStringLiteral("DELETE FROM EntgeltTabelle WHERE entgelt_id = ?");

struct KatalogEintrag {
    const char* gruppe;
    const char* artDesDienstes;
    SqlValue stundenFaktor;
};

// The factors are bound as reals except the staff-council time, which has
// always been bound as the integer 1; the REAL column stores 1.0 either way.
const KatalogEintrag katalog[] = {
    {"A", "Hauptgottesdienst mit Abendmahl", 3.0},
    {"A", "Hauptgottesdienst mit Taufe", 3.0},
    {"B", "Hauptgottesdienst ohne Abendmahl", 2.5},
    {"B", "Abendmahlsgottesdienst mit Beichte", 2.5},
    {"C", "Predigtgottesdienst", 2.0},
    {"C", "Tageszeitengottesdienst", 2.0},
    {"C", "Gebetsgottesdienst", 2.0},
    {"C", "Kinder- und Schulgottesdienst", 2.0},
    {"C", "Beichtgottesdienst ohne Abendmahl", 2.0},
    {"D", "Taufe bis 30 Min.", 1.5},
    {"D", "Taufe mehr als 30 Min.", 1.75},
    {"D", "Taufe mehr als 45 Min.", 2.0},
    {"D", "Taufe mehr als 60 Min.", 2.25},
    {"D", "Trauung bis 30 Min.", 1.5},
    {"D", "Trauung mehr als 30 Min.", 1.75},
    {"D", "Trauung mehr als 45 Min.", 2.0},
    {"D", "Trauung mehr als 60 Min.", 2.25},
    {"D", "Beerdigung bis 30 Min.", 1.5},
    {"D", "Beerdigung mehr als 30 Min.", 1.75},
    {"D", "Beerdigung mehr als 45 Min.", 2.0},
    {"D", "Beerdigung mehr als 60 Min.", 2.25},
    {"I", "Instrumentalchorleitung mind. 90 Min.", 2.5},
    {"I", "Instrumentalchorleitung mind. 60 Min.", 2.0},
    {"I", "Instrumentalchorl. weniger als 60 Min.", 1.5},
    {"M", "MAV Arbeitszeit", 1},
    {"U", "Übezeit", 0.0},
    {"V", "Vokalchorleitung mind. 90 Min.", 3.0},
    {"V", "Vokalchorleitung mind. 60 Min.", 2.5},
    {"V", "Vokalchorleitung weniger als 60 Min.", 2.0},
};

// Position in the catalogue (counted from 0) of the rate the entry form preselects.
constexpr int katalogDefault = 2;

} // namespace

EntgeltDaten::EntgeltDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

ResultRows EntgeltDaten::liste()
{
    Database db = Database::open(m_pfad);
    return db.query(listenAbfrage);
}

QString EntgeltDaten::idSpalte() const
{
    return QStringLiteral("entgelt_id");
}

QString EntgeltDaten::defaultSpalte() const
{
    return QStringLiteral("entgeltDefault");
}

ResultRow EntgeltDaten::zaehlung(qint64 id)
{
    Database db = Database::open(m_pfad);
    return db.query(zaehlAbfrage(id)).value(0);
}

void EntgeltDaten::setzeDefault(qint64 id, bool setzen)
{
    Database db = Database::open(m_pfad);
    // A failure between the two steps must not leave the old default unmarked.
    Transaction transaktion(db);
    db.execute(defaultAlleLoeschen, {0});
    db.execute(defaultSetzen, {setzen ? 1 : 0, id});
    transaktion.commit();
}

void EntgeltDaten::loesche(qint64 id)
{
    Database db = Database::open(m_pfad);
    // Services without their rate would vanish from every report; keep both or neither.
    Transaction transaktion(db);
    db.execute(diensteLoeschen, {id});
    db.execute(entgeltLoeschen, {id});
    transaktion.commit();
}

ResultRows EntgeltDaten::lade(qint64 entgeltNr)
{
    Database db = Database::open(m_pfad);
    return db.query(holeEntgeltMitNr(entgeltNr));
}

qint64 EntgeltDaten::fuegeHinzu(const EntgeltWerte& werte)
{
    Database db = Database::open(m_pfad);
    PreparedStatement insert = db.prepare(einfuegen);
    insert.execute({0, werte.gruppe, werte.artDesDienstes, werte.stundenFaktor});
    insert.release();
    return db.lastInsertId();
}

bool EntgeltDaten::aktualisiere(qint64 entgeltNr, const EntgeltWerte& werte)
{
    Database db = Database::open(m_pfad);
    db.execute(aendern, {werte.gruppe, werte.artDesDienstes, werte.stundenFaktor, entgeltNr});
    return db.changes() > 0;
}

void EntgeltDaten::addEntgelltList()
{
    Database db = Database::open(m_pfad);
    // A half-imported catalogue would hide the import button for good while
    // missing rates; so the whole catalogue is one step.
    Transaction transaktion(db);
    PreparedStatement insert = db.prepare(prepareInsertEntgelte);
    int position = 0;
    for (const KatalogEintrag& eintrag : katalog) {
        insert.execute({QString::fromUtf8(eintrag.gruppe), QString::fromUtf8(eintrag.artDesDienstes),
                        eintrag.stundenFaktor, 0, 0, position == katalogDefault ? 1 : 0});
        ++position;
    }
    insert.release();
    transaktion.commit();
}
