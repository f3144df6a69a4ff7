#include "daten/benutzer_daten.h"

#include "daten/optionaler_wert.h"
#include "datenbank/database.h"
#include "daten/abfrage_bausteine.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Benutzer; ");

const QString einfuegen = QStringLiteral(
    "INSERT INTO Benutzer (name, vorname, nachname, strasse, ort ,chorleiter, organist, pruefung, "
    "stufe, stundensatz, pruefungsjahr, berufstart, telefon, email, bemerkung, sonstiges) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

const QString aendern =
    QStringLiteral("UPDATE Benutzer SET name = ?, vorname = ?, nachname = ?, strasse = ?, ort = ?, "
                   "chorleiter =?, organist =?, pruefung = ?, stufe = ?, stundensatz = ?, "
                   "pruefungsjahr = ?, berufstart = ?, telefon = ?, email = ?, bemerkung = ?, "
                   "sonstiges = ? WHERE benutzer_id = ?");

const QString defaultAlleLoeschen = QStringLiteral("UPDATE Benutzer SET benutzer_default = ? ");
const QString defaultSetzen =
    QStringLiteral("UPDATE Benutzer SET benutzer_default = ? WHERE benutzer_id = ?;");

// Only the integer identifier is written into the text.
QString zaehlAbfrage(qint64 id)
{
    return QStringLiteral("            SELECT COUNT(benutzer_id)\n"
                          "            FROM Dienste\n"
                          "            WHERE benutzer_id = %1\n"
                          "          ")
        .arg(id);
}

const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE benutzer_id = ?");
const QString benutzerLoeschen = QStringLiteral("DELETE FROM Benutzer WHERE benutzer_id = ?");

SqlValues werteListe(const BenutzerWerte& w)
{
    return {w.name,
            w.vorname,
            w.nachname,
            w.strasse,
            w.ort,
            w.chorleiter ? 1 : 0,
            w.organist ? 1 : 0,
            w.pruefung,
            optionalerWert(w.stufe),
            optionalerWert(w.stundensatz),
            optionalerWert(w.pruefungsjahr),
            optionalerWert(w.berufstart),
            w.telefon,
            w.email,
            w.bemerkung,
            w.sonstiges};
}

} // namespace

BenutzerDaten::BenutzerDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

ResultRows BenutzerDaten::liste()
{
    Database db = Database::open(m_pfad);
    return db.query(listenAbfrage);
}

QString BenutzerDaten::idSpalte() const
{
    return QStringLiteral("benutzer_id");
}

QString BenutzerDaten::defaultSpalte() const
{
    return QStringLiteral("benutzer_default");
}

ResultRow BenutzerDaten::zaehlung(qint64 id)
{
    Database db = Database::open(m_pfad);
    return db.query(zaehlAbfrage(id)).value(0);
}

void BenutzerDaten::setzeDefault(qint64 id, bool setzen)
{
    Database db = Database::open(m_pfad);
    // A failure between the two steps must not leave the old default unmarked.
    Transaction transaktion(db);
    db.execute(defaultAlleLoeschen, {0});
    db.execute(defaultSetzen, {setzen ? 1 : 0, id});
    transaktion.commit();
}

void BenutzerDaten::loesche(qint64 id)
{
    Database db = Database::open(m_pfad);
    // Services without their user would vanish from every report; keep both or neither.
    Transaction transaktion(db);
    db.execute(diensteLoeschen, {id});
    db.execute(benutzerLoeschen, {id});
    transaktion.commit();
}

ResultRows BenutzerDaten::lade(qint64 benutzerNr)
{
    Database db = Database::open(m_pfad);
    return db.query(holeBenutzerMitNr(benutzerNr));
}

qint64 BenutzerDaten::fuegeHinzu(const BenutzerWerte& werte)
{
    Database db = Database::open(m_pfad);
    PreparedStatement insert = db.prepare(einfuegen);
    insert.execute(werteListe(werte));
    insert.release();
    return db.lastInsertId();
}

bool BenutzerDaten::aktualisiere(qint64 benutzerNr, const BenutzerWerte& werte)
{
    Database db = Database::open(m_pfad);
    SqlValues values = werteListe(werte);
    values.append(benutzerNr);
    db.execute(aendern, values);
    return db.changes() > 0;
}
