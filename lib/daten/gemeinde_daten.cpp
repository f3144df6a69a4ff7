#include "daten/gemeinde_daten.h"

#include "daten/optionaler_wert.h"
#include "datenbank/database.h"
#include "daten/abfrage_bausteine.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Gemeinde; ");

const QString einfuegen = QStringLiteral(
    "INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigseit, "
    "taetigals, vereinbarung, bemerkung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

const QString aendern =
    QStringLiteral("UPDATE Gemeinde SET name = ?, strasse = ?, ort = ?, km = ?, telefon = ?, mobilfunk = ?, "
                   "email = ?, taetigseit = ?, taetigals = ?, vereinbarung = ?, bemerkung = ?, sonstiges = ? "
                   "WHERE gemeinde_id = ?");

const QString defaultAlleLoeschen = QStringLiteral("UPDATE Gemeinde SET gemeindedefault = ? ");
const QString defaultSetzen =
    QStringLiteral("UPDATE Gemeinde SET gemeindedefault = ? WHERE gemeinde_id = ?;");

// Only the integer identifier is written into the text.
QString zaehlAbfrage(qint64 id)
{
    return QStringLiteral("            SELECT COUNT(gemeinde_id) AS gemeinde_id, COUNT(DISTINCT benutzer_id) "
                          "AS benutzer_id\n"
                          "            FROM Dienste\n"
                          "            WHERE gemeinde_id = %1\n"
                          "          ")
        .arg(id);
}

const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE gemeinde_id = ?");
const QString gemeindeLoeschen = QStringLiteral("DELETE FROM Gemeinde WHERE gemeinde_id = ?");

SqlValues werteListe(const GemeindeWerte& w)
{
    return {w.name,      w.strasse,      w.ort,       w.km,
            w.telefon,   w.mobilfunk,    w.email,     optionalerWert(w.taetigseit),
            w.taetigals, w.vereinbarung, w.bemerkung, w.sonstiges};
}

} // namespace

GemeindeDaten::GemeindeDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

ResultRows GemeindeDaten::liste()
{
    Database db = Database::open(m_pfad);
    return db.query(listenAbfrage);
}

QString GemeindeDaten::idSpalte() const
{
    return QStringLiteral("gemeinde_id");
}

QString GemeindeDaten::defaultSpalte() const
{
    return QStringLiteral("gemeindedefault");
}

ResultRow GemeindeDaten::zaehlung(qint64 id)
{
    Database db = Database::open(m_pfad);
    return db.query(zaehlAbfrage(id)).value(0);
}

void GemeindeDaten::setzeDefault(qint64 id, bool setzen)
{
    Database db = Database::open(m_pfad);
    // A failure between the two steps must not leave the old default unmarked.
    Transaction transaktion(db);
    db.execute(defaultAlleLoeschen, {0});
    db.execute(defaultSetzen, {setzen ? 1 : 0, id});
    transaktion.commit();
}

void GemeindeDaten::loesche(qint64 id)
{
    Database db = Database::open(m_pfad);
    // Services without their employer would vanish from every report; keep both or neither.
    Transaction transaktion(db);
    db.execute(diensteLoeschen, {id});
    db.execute(gemeindeLoeschen, {id});
    transaktion.commit();
}

ResultRows GemeindeDaten::lade(qint64 gemeindeNr)
{
    Database db = Database::open(m_pfad);
    return db.query(holeGemeindeMitNr(gemeindeNr));
}

qint64 GemeindeDaten::fuegeHinzu(const GemeindeWerte& werte)
{
    Database db = Database::open(m_pfad);
    PreparedStatement insert = db.prepare(einfuegen);
    insert.execute(werteListe(werte));
    insert.release();
    return db.lastInsertId();
}

bool GemeindeDaten::aktualisiere(qint64 gemeindeNr, const GemeindeWerte& werte)
{
    Database db = Database::open(m_pfad);
    SqlValues values = werteListe(werte);
    values.append(gemeindeNr);
    db.execute(aendern, values);
    return db.changes() > 0;
}
