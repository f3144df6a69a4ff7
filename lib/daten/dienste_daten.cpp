/*
 * Reads and writes the rows of the table Dienste in the SQLite file at m_pfad. The path is the
 * only state kept: an operation opens its own Database, and helpers such as fuegeEinHinzu work on
 * the caller's connection. Rows become records by column name through SpaltenLeser, so the column
 * names of the statements and the reading code must agree. Writes tell DatenMelder about a change
 * only after it is in the file. For an undo, dienst() has to be read before the delete, and its
 * result is what stelleWiederHer puts back.
 */
#include "daten/dienste_daten.h"

#include "daten/daten_melder.h"
#include "daten/ergaenzte_tabelle.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

// The number stands in the text as decimal digits; without a user the word
// null, which equals no row.
QString nummer(std::optional<qint64> nr)
{
    return nr ? QString::number(*nr) : QStringLiteral("null");
}

// An aggregate without GROUP BY yields one row even when nothing matches, so without a user the
// count is 0 and anzahl can read the first row unchecked.
QString zaehlAbfrage(std::optional<qint64> benutzerNr)
{
    return QStringLiteral("            SELECT count(benutzer_id) as anzahl FROM Dienste\n"
                          "            WHERE benutzer_id = ") +
           nummer(benutzerNr) + QStringLiteral("\n          ");
}

// The eight placeholders are filled by position in fuegeEinHinzu; a column moved here has to move
// there too.
const QString einfuegen = QStringLiteral(
    "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis ,stundenGenau, "
    "km, bemerkung ) VALUES (?, ?, ?, ?, ?, ?, ?, ? )");

// These are inner joins: a service whose user, employer or pay rate has no row drops out of the
// list, although zaehlAbfrage still counts it. Both benutzer_id columns are equal through the
// join, so reading by that name is unambiguous in value. There is no ORDER BY, so callers can't
// rely on an order.
QString listenAbfrage(std::optional<qint64> benutzerNr)
{
    return QStringLiteral(
               "            SELECT b.benutzer_id, d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS "
               "datum_bis, \n"
               "            b.name AS NutzerName, d.benutzer_id, g.name AS GemeindeName, e.entgelt_id,\n"
               "            e.artDesDienstes AS Dienstart, e.gruppe, d.bemerkung\n"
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

const QString alteVermerkeLoeschen = QStringLiteral("DELETE FROM AbgerechneterDienst WHERE dienste_id = ?");

// The same service recorded already: the user's one with this start,
// employer and pay rate. Served by the index on (benutzer_id, datum_von) of
// the schema script.
bool schonErfasst(Database& db, qint64 benutzerNr, const Dienst& dienst)
{
    // End, km and remark are not compared: a service with the same start, employer and pay rate
    // but another end counts as recorded already.
    return !db.query(QStringLiteral("SELECT 1 AS n FROM Dienste WHERE benutzer_id = ? AND datum_von = ? "
                                    "AND gemeinde_id = ? AND entgelt_id = ? LIMIT 1"),
                     {benutzerNr, dienst.datumVon, dienst.gemeindeNr, dienst.entgeltNr})
                .isEmpty();
}

// Delivers the columns of listenAbfrage, which listenZeileAus needs, plus km and gemeinde_id. The
// same inner joins apply, so a service without a matching employer row gives no result here.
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

// The order of the placeholders is the order of werte in aktualisiere, where behalte addresses
// them by index 0 to 6; dienste_id comes last at 7. benutzer_id is not among them, so the service
// keeps its user.
const QString aendern = QStringLiteral("UPDATE Dienste SET gemeinde_id = ?, entgelt_id = ?, datum_von = ?, "
                                       "datum_bis = ?, stundenGenau = ?, km = ?, bemerkung = ?  WHERE "
                                       "dienste_id = ?; ");

// The asterisk matters: dienstAus keeps the whole row for an undo, including columns this code
// does not name.
const QString dienstLesen = QStringLiteral("SELECT * FROM Dienste WHERE dienste_id = ?");

// Every column of Dienste, so that a restored row is the deleted one.
const QString wiederEinfuegen = QStringLiteral(
    "INSERT INTO Dienste (dienste_id, benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
    "stundenGenau, km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

} // namespace

// Defined here while the header only declares it, so other units can pass the stored row on by
// pointer but not look inside.
struct DienstSpeicherstand {
    ResultRow zeile;
};

DiensteDaten::DiensteDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

qint64 DiensteDaten::anzahl(std::optional<qint64> benutzerNr)
{
    Database db = Database::open(m_pfad);
    return db.query(zaehlAbfrage(benutzerNr)).value(0)["anzahl"].toInt();
}

// The insert and the removal of an old mark share one transaction and take effect together. The
// message follows the commit, so a listener reading through its own connection finds the new row.
qint64 DiensteDaten::fuegeHinzu(qint64 benutzerNr, const Dienst& dienst)
{
    Database db = Database::open(m_pfad);
    Transaction transaktion(db);
    const qint64 id = fuegeEinHinzu(db, benutzerNr, dienst);
    transaktion.commit();
    DatenMelder::instanz().melde(Datenart::Dienste, benutzerNr);
    return id;
}

// Neither begins a transaction nor reports the change; fuegeHinzu and fuegeSerieHinzu do both
// around it, the series once for its whole list.
qint64 DiensteDaten::fuegeEinHinzu(Database& db, qint64 benutzerNr, const Dienst& dienst)
{
    PreparedStatement insert = db.prepare(einfuegen);
    insert.execute({benutzerNr, dienst.gemeindeNr, dienst.entgeltNr, dienst.datumVon, dienst.datumBis,
                    dienst.dauer(), dienst.km, dienst.bemerkung});
    insert.release();
    // Has to be read before another insert on this connection, which would replace it.
    const qint64 id = db.lastInsertId();
    // The number of a deleted service can come back for a new one; what was
    // submitted under it then was another service. (A deleted service keeps
    // its mark, so that undoing the delete brings it back as it was.)
    if (ErgaenzteTabelle::vorhanden(db, QStringLiteral("AbgerechneterDienst")))
        db.execute(alteVermerkeLoeschen, {id});
    return id;
}

DiensteDaten::SerienErgebnis DiensteDaten::fuegeSerieHinzu(qint64 benutzerNr, const QList<Dienst>& dienste)
{
    Database db = Database::open(m_pfad);
    Transaction transaktion(db);
    SerienErgebnis ergebnis;
    for (const Dienst& dienst : dienste) {
        // The check runs on the connection that inserts, so it also sees rows added earlier in
        // this loop. A list holding one new service twice gives one id and a schonErfasst of 1.
        if (schonErfasst(db, benutzerNr, dienst)) {
            ++ergebnis.schonErfasst;
            continue;
        }
        ergebnis.ids.append(fuegeEinHinzu(db, benutzerNr, dienst));
    }
    transaktion.commit();
    if (!ergebnis.ids.isEmpty())
        DatenMelder::instanz().melde(Datenart::Dienste, benutzerNr);
    return ergebnis;
}

// The result counts rows really deleted, not ids passed in: for 5, 5, 9 with both services present
// it is 2, since the second 5 finds nothing.
int DiensteDaten::loescheAlle(const QList<qint64>& dienstIds)
{
    Database db = Database::open(m_pfad);
    Transaction transaktion(db);
    int geloescht = 0;
    for (const qint64 id : dienstIds) {
        db.execute(loeschen, {id});
        // The count belongs to the latest statement, so it is added up inside the loop.
        geloescht += db.changes();
    }
    transaktion.commit();
    if (geloescht > 0)
        DatenMelder::instanz().melde(Datenart::Dienste);
    return geloescht;
}

// The same test that fuegeSerieHinzu applies. fuegeHinzu does not apply it, so a caller who wants
// to hold back a duplicate asks here first.
bool DiensteDaten::istErfasst(qint64 benutzerNr, const Dienst& dienst)
{
    Database db = Database::open(m_pfad);
    return schonErfasst(db, benutzerNr, dienst);
}

QList<DienstListenZeile> DiensteDaten::diensteListe(std::optional<qint64> benutzerNr)
{
    Database db = Database::open(m_pfad);
    // Row by row into the records: a musician's list grows to tens of
    // thousands of services, and is not held a second time as rows.
    PreparedStatement abfrage = db.prepare(listenAbfrage(benutzerNr));
    abfrage.start();
    // One reader serves the whole loop: it is bound to the statement, and each step() moves on the
    // row it reads from.
    const SpaltenLeser zeile(abfrage);
    QList<DienstListenZeile> liste;
    while (abfrage.step())
        liste.append(listenZeileAus(zeile));
    abfrage.release();
    return liste;
}

// Shared by diensteListe, which reads from a running statement, and ladeDienst, which reads from a
// fetched row.
DienstListenZeile DiensteDaten::listenZeileAus(const SpaltenLeser& z)
{
    DienstListenZeile d;
    d.dienstId = z.ganzzahlOderNull("dienste_id");
    d.benutzerId = z.ganzzahlOderNull("benutzer_id");
    d.entgeltId = z.ganzzahlOderNull("entgelt_id");
    d.datumVon = z.ganzzahl("datum_von");
    d.datumBis = z.ganzzahl("datum_bis");
    d.nutzerName = z.text("NutzerName");
    d.gemeindeName = z.text("GemeindeName");
    d.dienstart = z.text("Dienstart");
    d.gruppe = z.text("gruppe");
    d.bemerkung = z.text("bemerkung");
    return d;
}

// An unknown id changes no row and sends no message. Marks in AbgerechneterDienst stay;
// fuegeEinHinzu clears them if the number is used again.
void DiensteDaten::loesche(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    db.execute(loeschen, {dienstId});
    if (db.changes() > 0)
        DatenMelder::instanz().melde(Datenart::Dienste);
}

std::optional<DienstZumBearbeiten> DiensteDaten::ladeDienst(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    const ResultRows zeilen = db.query(dienstAbfrage(dienstId));
    if (zeilen.isEmpty())
        return std::nullopt;
    const SpaltenLeser z(zeilen.first());
    DienstZumBearbeiten d;
    d.zeile = listenZeileAus(z);
    d.gemeindeId = z.ganzzahlOderNull("gemeinde_id");
    d.km = z.text("km");
    // The remark is also in d.zeile, but aktualisiere compares the form against this one.
    d.bemerkung = z.text("bemerkung");
    return d;
}

// With wieGeladen, a field equal to what the form loaded is written back as it is stored now. If
// km was loaded as "12", left alone, and has become "15" in the file meanwhile, it stays "15".
// Without wieGeladen all seven columns take the values of dienst.
bool DiensteDaten::aktualisiere(qint64 dienstId, const Dienst& dienst,
                                const std::optional<DienstZumBearbeiten>& wieGeladen)
{
    Database db = Database::open(m_pfad);
    // Only a comparison with the stored row needs the read and the write in one go.
    std::optional<Transaction> tx;
    if (wieGeladen)
        tx.emplace(db);
    SqlValues werte{dienst.gemeindeNr, dienst.entgeltNr, dienst.datumVon,  dienst.datumBis,
                    dienst.dauer(),    dienst.km,        dienst.bemerkung, dienstId};
    // The block is entered only when wieGeladen is set, so it may be dereferenced below. If the
    // row is gone, the UPDATE matches nothing and the result is false.
    if (const ResultRows gespeichert = wieGeladen ? db.query(dienstLesen, {dienstId}) : ResultRows();
        !gespeichert.isEmpty()) {
        // Read in the same transaction as the write: the values as they are now.
        const ResultRow& z = gespeichert.first();
        // Takes over the raw stored value, so a NULL that the form showed as empty text is not
        // turned into an empty string.
        const auto behalte = [&](int stelle, const char* spalte, bool unveraendert) {
            if (unveraendert)
                werte[stelle] = z.value(QString::fromLatin1(spalte));
        };
        // A time missing when loaded is an empty optional and equals no number, so the form's time
        // is then written.
        const bool vonGleich = std::optional<qint64>(dienst.datumVon) == wieGeladen->zeile.datumVon;
        const bool bisGleich = std::optional<qint64>(dienst.datumBis) == wieGeladen->zeile.datumBis;
        behalte(0, "gemeinde_id", dienst.gemeindeNr == wieGeladen->gemeindeId);
        behalte(1, "entgelt_id", dienst.entgeltNr == wieGeladen->zeile.entgeltId);
        behalte(2, "datum_von", vonGleich);
        behalte(3, "datum_bis", bisGleich);
        // The stored duration stays only if both times do. Moving the end of a service from 10:00
        // to 11:00 with its start at 08:00 writes 10800000.
        behalte(4, "stundenGenau", vonGleich && bisGleich);
        behalte(5, "km", dienst.km == wieGeladen->km);
        behalte(6, "bemerkung", dienst.bemerkung == wieGeladen->bemerkung);
    }
    db.execute(aendern, werte);
    // SQLite counts matched rows even if their values stay the same, so true means the service
    // exists, not that something differs.
    const bool geaendert = db.changes() > 0;
    if (tx)
        tx->commit();
    if (geaendert)
        DatenMelder::instanz().melde(Datenart::Dienste);
    return geaendert;
}

// Reads Dienste alone, so unlike ladeDienst it also finds a service whose employer or pay rate row
// is missing.
std::optional<Dienst> DiensteDaten::dienst(qint64 dienstId)
{
    Database db = Database::open(m_pfad);
    const ResultRows zeilen = db.query(dienstLesen, {dienstId});
    if (zeilen.isEmpty())
        return std::nullopt;
    return dienstAus(zeilen.first());
}

Dienst DiensteDaten::dienstAus(const ResultRow& zeile)
{
    const SpaltenLeser z(zeile);
    Dienst d;
    // Copies of the Dienst share this constant row. Changing the fields of a Dienst later does not
    // alter it, and stelleWiederHer prefers it to the fields.
    d.gespeichert = std::make_shared<const DienstSpeicherstand>(DienstSpeicherstand{zeile});
    d.dienstId = z.ganzzahlOderNull("dienste_id");
    d.benutzerNr = z.ganzzahlOderNull("benutzer_id");
    d.gemeindeNr = z.ganzzahlOderNull("gemeinde_id");
    d.entgeltNr = z.ganzzahlOderNull("entgelt_id");
    d.datumVon = z.ganzzahlOderNull("datum_von");
    d.datumBis = z.ganzzahlOderNull("datum_bis");
    d.stundenGenau = z.ganzzahl("stundenGenau");
    d.km = z.text("km");
    d.bemerkung = z.text("bemerkung");
    return d;
}

void DiensteDaten::stelleWiederHer(const Dienst& dienst)
{
    Database db = Database::open(m_pfad);
    // A plain INSERT: should the identifier be taken again meanwhile, the
    // constraint refuses instead of overwriting another service.
    if (dienst.gespeichert) {
        // Every column the row had, with its stored value and type.
        const ResultRow& zeile = dienst.gespeichert->zeile;
        QStringList spalten;
        QStringList platzhalter;
        SqlValues werte;
        // The three lists grow in step, so each value meets its own column. Names can't be bound
        // as parameters and therefore go into the text through bezeichner.
        for (const QString& spalte : zeile.columns()) {
            spalten << Database::bezeichner(spalte);
            platzhalter << QStringLiteral("?");
            werte << zeile.value(spalte);
        }
        db.execute(QStringLiteral("INSERT INTO Dienste (%1) VALUES (%2)")
                       .arg(spalten.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
                   werte);
    } else {
        // For a Dienst not read from the file. A missing duration is passed as an empty value, not
        // worked out from the times.
        db.execute(wiederEinfuegen,
                   {dienst.dienstId, dienst.benutzerNr, dienst.gemeindeNr, dienst.entgeltNr, dienst.datumVon,
                    dienst.datumBis, dienst.stundenGenau ? SqlValue(*dienst.stundenGenau) : SqlValue(),
                    dienst.km, dienst.bemerkung});
    }
    DatenMelder::instanz().melde(Datenart::Dienste, dienst.benutzerNr);
}
