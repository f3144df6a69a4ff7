/*
 * Keeps the employers, whose data lie in two tables: Gemeinde holds the master record and
 * GemeindeFahrtkosten the travel costs. The base class StammdatenTabelle runs the statements given
 * to it here, and a callback writes the travel costs along with each insert or update. Reading
 * goes the other way in two steps: the employer rows first, then the travel costs, matched by
 * gemeinde_id. A file without the second table still loads, with employers that pay nothing for
 * the way.
 */
#include "daten/gemeinde_daten.h"

#include "daten/abfrage_bausteine.h"
#include "daten/ergaenzte_tabelle.h"
#include "daten/optionaler_wert.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Gemeinde; ");

// The twelve columns stand in the order of werteListe(); gemeindedefault is left out and so takes
// the column's default.
const QString einfuegenAnweisung = QStringLiteral(
    "INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigseit, "
    "taetigals, vereinbarung, bemerkung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

// Same column order as the insert, so one value list serves both; the number of the employer
// follows as the thirteenth value.
const QString aendernAnweisung =
    QStringLiteral("UPDATE Gemeinde SET name = ?, strasse = ?, ort = ?, km = ?, telefon = ?, mobilfunk = ?, "
                   "email = ?, taetigseit = ?, taetigals = ?, vereinbarung = ?, bemerkung = ?, sonstiges = ? "
                   "WHERE gemeinde_id = ?");

// Clears the mark on every row and therefore has to run before defaultSetzen.
const QString defaultAlleLoeschen = QStringLiteral("UPDATE Gemeinde SET gemeindedefault = ? ");
const QString defaultSetzen =
    QStringLiteral("UPDATE Gemeinde SET gemeindedefault = ? WHERE gemeinde_id = ?;");

// Only the integer identifier is written into the text.
QString zaehlAbfrage(qint64 id)
{
    // COUNT(DISTINCT benutzer_id) counts a user once however many services he has here: four
    // services of one user give 4 and 1.
    return QStringLiteral("            SELECT COUNT(gemeinde_id) AS gemeinde_id, COUNT(DISTINCT benutzer_id) "
                          "AS benutzer_id\n"
                          "            FROM Dienste\n"
                          "            WHERE gemeinde_id = %1\n"
                          "          ")
        .arg(id);
}

const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE gemeinde_id = ?");
const QString gemeindeLoeschen = QStringLiteral("DELETE FROM Gemeinde WHERE gemeinde_id = ?");

const QString fahrtkostenTabelle = QStringLiteral("GemeindeFahrtkosten");
// Has no WHERE: the whole table is read at once and the caller picks the employers it needs.
const QString fahrtkostenLesen =
    QStringLiteral("SELECT gemeinde_id, kilometersatz, hinUndZurueck FROM GemeindeFahrtkosten");
// Every save of the form writes the row whole: an employer that takes the
// number of a deleted one never inherits its rate.
const QString fahrtkostenSchreiben =
    QStringLiteral("INSERT OR REPLACE INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) "
                   "VALUES (?, ?, ?)");
// Removes the travel costs along with their employer, so that no row stays behind under a number
// nobody has.
const QString fahrtkostenLoeschen = QStringLiteral("DELETE FROM GemeindeFahrtkosten WHERE gemeinde_id = ?");

// Binding goes by position alone: km is the fourth value and taetigseit the eighth. Two texts
// swapped here would land in each other's columns without an error, so a new column has to be
// added here and in both statements at the same place.
SqlValues werteListe(const Gemeinde& w)
{
    return {w.name,      w.strasse,      w.ort,       w.km,
            w.telefon,   w.mobilfunk,    w.email,     optionalerWert(w.taetigseit),
            w.taetigals, w.vereinbarung, w.bemerkung, w.sonstiges};
}

// The travel costs are captured by value because the callback runs after this function has
// returned. It gets the id as an argument, since that of a new employer is known only after its
// insert.
StammdatenTabelle::Dazu fahrtkostenDazu(const Fahrtkosten& f)
{
    return [f](Database& db, qint64 id) {
        // A row is written even without a rate, with NULL in kilometersatz; this is how a rate the
        // user has cleared disappears. Replacing relies on gemeinde_id being unique in the table.
        db.execute(fahrtkostenSchreiben, {id, optionalerWert(f.kilometersatz), f.hinUndZurueck ? 1 : 0});
    };
}

// A stored 0 means one way only. With 0.30 euro per km and 10 km, Fahrtkosten::fuer() then gives 3
// euros, otherwise 6.
Fahrtkosten fahrtkostenAus(const SpaltenLeser& z)
{
    Fahrtkosten f;
    f.kilometersatz = z.zahl("kilometersatz");
    // The column's default: a row written without the flag pays both ways.
    const std::optional<qint64> beide = z.ganzzahl("hinUndZurueck");
    f.hinUndZurueck = !beide || *beide != 0;
    return f;
}

} // namespace

// Beyond the usual statements this passes begleitLoeschen, the delete for the second table that
// belongs to an employer.
GemeindeDaten::GemeindeDaten(const QString& pfad)
    : StammdatenTabelle(pfad, {.liste = listenAbfrage,
                               .zaehlSpalteDienste = QStringLiteral("gemeinde_id"),
                               .zaehlSpalteBenutzer = QStringLiteral("benutzer_id"),
                               .defaultAlleLoeschen = defaultAlleLoeschen,
                               .defaultSetzen = defaultSetzen,
                               .diensteLoeschen = diensteLoeschen,
                               .eintragLoeschen = gemeindeLoeschen,
                               .einfuegen = einfuegenAnweisung,
                               .aendern = aendernAnweisung,
                               .zaehlen = zaehlAbfrage,
                               .laden = holeGemeindeMitNr,
                               .begleitLoeschen = {fahrtkostenLoeschen}})
{
}

QList<Gemeinde> GemeindeDaten::alle()
{
    QList<Gemeinde> gemeinden = alleAls(&GemeindeDaten::ausZeile);
    Database db = Database::open(pfad());
    // One query for all employers instead of one for each.
    const QHash<qint64, Fahrtkosten> saetze = fahrtkosten(db);
    // An employer without an entry gets a default Fahrtkosten: no rate, so nothing is paid.
    for (Gemeinde& g : gemeinden)
        g.fahrtkosten = saetze.value(g.gemeindeId);
    return gemeinden;
}

// The travel costs are looked up only when the employer exists; otherwise the empty result goes
// straight back.
std::optional<Gemeinde> GemeindeDaten::lade(qint64 gemeindeNr)
{
    std::optional<Gemeinde> gemeinde = einerAls(gemeindeNr, &GemeindeDaten::ausZeile);
    if (gemeinde) {
        Database db = Database::open(pfad());
        gemeinde->fahrtkosten = fahrtkosten(db).value(gemeindeNr);
    }
    return gemeinde;
}

// Works on the caller's open connection, so a load elsewhere can use it without opening the file
// again.
QHash<qint64, Fahrtkosten> GemeindeDaten::fahrtkosten(Database& db)
{
    QHash<qint64, Fahrtkosten> saetze;
    // Querying a missing table would fail; the empty result means the same to callers as employers
    // without a rate.
    if (!ErgaenzteTabelle::vorhanden(db, fahrtkostenTabelle))
        return saetze;
    for (const ResultRow& zeile : db.query(fahrtkostenLesen)) {
        const SpaltenLeser z(zeile);
        saetze.insert(z.ganzzahlOderNull("gemeinde_id"), fahrtkostenAus(z));
    }
    return saetze;
}

// Leaves fahrtkosten at its default, because the row does not contain it; alle() and lade() fill
// it in afterwards.
Gemeinde GemeindeDaten::ausZeile(const ResultRow& zeile)
{
    const SpaltenLeser z(zeile);
    Gemeinde g;
    g.gemeindeId = z.ganzzahlOderNull("gemeinde_id");
    g.name = z.text("name");
    g.strasse = z.text("strasse");
    g.ort = z.text("ort");
    g.km = z.text("km");
    g.telefon = z.text("telefon");
    g.mobilfunk = z.text("mobilfunk");
    g.email = z.text("email");
    g.taetigseit = z.datum("taetigseit");
    g.taetigals = z.text("taetigals");
    g.vereinbarung = z.text("vereinbarung");
    g.bemerkung = z.text("bemerkung");
    g.sonstiges = z.text("sonstiges");
    g.istDefault = z.markiert("gemeindedefault");
    return g;
}

// Passes the record in two parts: the values for Gemeinde and the callback for the travel costs.
qint64 GemeindeDaten::fuegeHinzu(const Gemeinde& gemeinde)
{
    return einfuegen(werteListe(gemeinde), fahrtkostenDazu(gemeinde.fahrtkosten));
}

// Writes all twelve columns and the travel costs anew, so the record must be complete: a field
// left empty overwrites what was stored.
bool GemeindeDaten::aktualisiere(qint64 gemeindeNr, const Gemeinde& gemeinde)
{
    return aendern(gemeindeNr, werteListe(gemeinde), fahrtkostenDazu(gemeinde.fahrtkosten));
}
