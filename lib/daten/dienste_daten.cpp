#include "daten/dienste_daten.h"

#include "datenbank/database.h"
#include "fehler/fehler.h"

#include <QStringList>

namespace {

// The number stands in the text as decimal digits; without a user the word
// null, which equals no row.
QString nummer(std::optional<qint64> nr)
{
    return nr ? QString::number(*nr) : QStringLiteral("null");
}

QString zaehlAbfrage(std::optional<qint64> benutzerNr)
{
    return QStringLiteral("            SELECT count(benutzer_id) as anzahl FROM Dienste\n"
                          "            WHERE benutzer_id = ") +
           nummer(benutzerNr) + QStringLiteral("\n          ");
}

const QString einfuegen = QStringLiteral(
    "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis ,stundenGenau, "
    "km, bemerkung ) VALUES (?, ?, ?, ?, ?, ?, ?, ? )");

QString listenAbfrage(std::optional<qint64> benutzerNr)
{
    return QStringLiteral(
               "            SELECT b.benutzer_id, d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS "
               "datum_bis, \n"
               "            b.name AS NutzerName, d.benutzer_id, g.name AS GemeindeName, e.entgelt_id,\n"
               "            e.artDesDienstes AS Dienstart, e.gruppe\n"
               "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
               "            WHERE b.benutzer_id = ") +
           nummer(benutzerNr) +
           QStringLiteral("\n"
                          "              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n"
                          "          ");
}

const QString loeschen = QStringLiteral("DELETE FROM Dienste WHERE dienste_id = ?");

QString dienstAbfrage(qint64 dienstId)
{
    return QStringLiteral(
               "            SELECT b.benutzer_id, d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS "
               "datum_bis, d.km, d.bemerkung,\n"
               "            b.name AS NutzerName, d.benutzer_id, g.name AS GemeindeName, g.gemeinde_id "
               "as gemeinde_id,\n"
               "            e.entgelt_id, e.artDesDienstes AS Dienstart, e.gruppe\n"
               "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
               "            WHERE d.dienste_id = ") +
           QString::number(dienstId) +
           QStringLiteral("\n"
                          "              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n"
                          "          ");
}

const QString aendern = QStringLiteral("UPDATE Dienste SET gemeinde_id = ?, entgelt_id = ?, datum_von = ?, "
                                       "datum_bis = ?, stundenGenau = ?, km = ?, bemerkung = ?  WHERE "
                                       "dienste_id = ?; ");

const QString zeileLesen = QStringLiteral("SELECT * FROM Dienste WHERE dienste_id = ?");

// Every column of Dienste, so that a restored row is the deleted one.
const QStringList alleSpalten = {
    QStringLiteral("dienste_id"),   QStringLiteral("benutzer_id"), QStringLiteral("gemeinde_id"),
    QStringLiteral("entgelt_id"),   QStringLiteral("datum_von"),   QStringLiteral("datum_bis"),
    QStringLiteral("stundenGenau"), QStringLiteral("km"),          QStringLiteral("bemerkung"),
};

} // namespace

DiensteDaten::DiensteDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

qint64 DiensteDaten::anzahl(std::optional<qint64> benutzerNr)
{
    Database db = Database::open(m_pfad);
    return db.query(zaehlAbfrage(benutzerNr)).value(0)["anzahl"].toInt();
}

qint64 DiensteDaten::fuegeHinzu(qint64 benutzerNr, const DienstWerte& werte)
{
    Database db = Database::open(m_pfad);
    PreparedStatement insert = db.prepare(einfuegen);
    insert.execute({benutzerNr, werte.gemeindeNr, werte.entgeltNr, werte.datumVon, werte.datumBis,
                    werte.dauer(), werte.km, werte.bemerkung});
    insert.release();
    return db.lastInsertId();
}

ResultRows DiensteDaten::diensteListe(std::optional<qint64> benutzerNr)
{
    Database db = Database::open(m_pfad);
    return db.query(listenAbfrage(benutzerNr));
}

void DiensteDaten::loesche(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    db.execute(loeschen, {dienstId});
}

ResultRows DiensteDaten::ladeDienst(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    return db.query(dienstAbfrage(dienstId));
}

bool DiensteDaten::aktualisiere(qint64 dienstId, const DienstWerte& werte)
{
    Database db = Database::open(m_pfad);
    db.execute(aendern, {werte.gemeindeNr, werte.entgeltNr, werte.datumVon, werte.datumBis,
                         werte.dauer(), werte.km, werte.bemerkung, dienstId});
    return db.changes() > 0;
}

std::optional<ResultRow> DiensteDaten::zeile(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    const ResultRows zeilen = db.query(zeileLesen, {dienstId});
    if (zeilen.isEmpty())
        return std::nullopt;
    return zeilen.first();
}

void DiensteDaten::stelleWiederHer(const ResultRow& zeile)
{
    if (!zeile.value(QStringLiteral("dienste_id")).isInteger())
        throw Fehler(QStringLiteral("Der Diensteinsatz lässt sich nicht wiederherstellen."),
                     QStringLiteral("Zeile ohne dienste_id"));
    QStringList platzhalter;
    SqlValues werte;
    for (const QString& spalte : alleSpalten) {
        platzhalter << QStringLiteral("?");
        werte << zeile.value(spalte);
    }
    Database db = Database::open(m_pfad);
    // A plain INSERT: should the identifier be taken again meanwhile, the
    // constraint refuses instead of overwriting another service.
    db.execute(QStringLiteral("INSERT INTO Dienste (%1) VALUES (%2)")
                   .arg(alleSpalten.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
               werte);
}
