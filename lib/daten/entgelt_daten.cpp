/*
 * Keeps the pay rates in EntgeltTabelle. The SQL texts here are handed to the base class
 * StammdatenTabelle, which runs them for the list, single rate, insert, update, default mark,
 * count and delete. Rows come back through one reader that turns a database row into an Entgelt;
 * in the other direction the form's values are bound by position, so their order must match the
 * placeholders. Only the standard catalogue opens its own connection and transaction here, and
 * reports the change once it has committed.
 */
#include "daten/entgelt_daten.h"

#include "daten/abfrage_bausteine.h"
#include "daten/optionaler_wert.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

// All columns are fetched because ausZeile() picks them by name; without an ORDER BY the order is
// left to the database.
const QString listenAbfrage = QStringLiteral("SELECT * from EntgeltTabelle; ");

// fuegeHinzu() binds its four values in exactly this column order. The colour columns are not
// named, so a new rate gets none.
const QString einfuegenAnweisung = QStringLiteral("INSERT INTO EntgeltTabelle (entgeltDefault, gruppe, "
                                                  "artDesDienstes, stundenFaktor ) VALUES (?, ?, ?, ?) ");

// The three values of aktualisiere() fill the first placeholders in this order, and the number of
// the rate belongs to the last one.
const QString aendernAnweisung = QStringLiteral(
    "UPDATE EntgeltTabelle SET gruppe = ?, artDesDienstes = ?, stundenFaktor = ? WHERE entgelt_id = ?");

// Without a WHERE this writes every row, so it has to run before defaultSetzen; the other way
// round it would wipe the mark just set.
const QString defaultAlleLoeschen = QStringLiteral("UPDATE EntgeltTabelle SET entgeltDefault = ? ");
const QString defaultSetzen =
    QStringLiteral("UPDATE EntgeltTabelle SET entgeltDefault = ? WHERE entgelt_id = ?;");

// Only the integer identifier is written into the text.
QString zaehlAbfrage(qint64 id)
{
    // Counts the services with this rate and the different users behind them: five services of two
    // users give 5 and 2. A rate without services still yields one row, with 0 and 0.
    return QStringLiteral("            SELECT COUNT(entgelt_id) AS entgelt_id, COUNT(DISTINCT benutzer_id) "
                          "AS benutzer_id\n"
                          "            FROM Dienste\n"
                          "            WHERE entgelt_id = %1\n"
                          "          ")
        .arg(id);
}

// Belongs together with the delete of the rate below: services left behind would point to a
// missing rate and drop out of the lists that join the two tables.
const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE entgelt_id = ?");
const QString entgeltLoeschen = QStringLiteral("DELETE FROM EntgeltTabelle WHERE entgelt_id = ?");

// One row of the standard catalogue. The texts are UTF-8 literals, converted when they are
// inserted; the factor is an SqlValue so that a row can carry a real or an integer.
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

// The two counting columns named here must equal the aliases in zaehlAbfrage(), because the result
// is looked up by those names.
EntgeltDaten::EntgeltDaten(const QString& pfad)
    : StammdatenTabelle(pfad, {.liste = listenAbfrage,
                               .zaehlSpalteDienste = QStringLiteral("entgelt_id"),
                               .zaehlSpalteBenutzer = QStringLiteral("benutzer_id"),
                               .defaultAlleLoeschen = defaultAlleLoeschen,
                               .defaultSetzen = defaultSetzen,
                               .diensteLoeschen = diensteLoeschen,
                               .eintragLoeschen = entgeltLoeschen,
                               .einfuegen = einfuegenAnweisung,
                               .aendern = aendernAnweisung,
                               .zaehlen = zaehlAbfrage,
                               .laden = holeEntgeltMitNr})
{
}

// List and single rate go through the same reader, so a rate looks the same in both.
QList<Entgelt> EntgeltDaten::alle()
{
    return alleAls(&EntgeltDaten::ausZeile);
}

std::optional<Entgelt> EntgeltDaten::lade(qint64 entgeltNr)
{
    return einerAls(entgeltNr, &EntgeltDaten::ausZeile);
}

// Needs a row with all columns of the table, as both reading statements deliver it.
Entgelt EntgeltDaten::ausZeile(const ResultRow& zeile)
{
    const SpaltenLeser z(zeile);
    Entgelt e;
    e.entgeltId = z.ganzzahlOderNull("entgelt_id");
    e.gruppe = z.text("gruppe");
    e.artDesDienstes = z.text("artDesDienstes");
    e.stundenFaktor = z.zahl("stundenFaktor");
    e.hintergrundFarbe = z.ganzzahl("backgroundcolor");
    e.textFarbe = z.ganzzahl("textcolor");
    e.istDefault = z.markiert("entgeltDefault");
    // Second look at the column already read as a number, so that foreign content can be told from
    // a plain NULL, which also leaves stundenFaktor empty.
    e.stundenFaktorFremd = z.fremdStattZahl("stundenFaktor");
    return e;
}

// The leading 0 is the default mark, whatever istDefault says in the record. A missing factor is
// bound as NULL, not as 0, which is a valid factor (the catalogue has one).
qint64 EntgeltDaten::fuegeHinzu(const Entgelt& entgelt)
{
    return einfuegen({0, entgelt.gruppe, entgelt.artDesDienstes, optionalerWert(entgelt.stundenFaktor)});
}

bool EntgeltDaten::aktualisiere(qint64 entgeltNr, const Entgelt& entgelt)
{
    return aendern(entgeltNr,
                   {entgelt.gruppe, entgelt.artDesDienstes, optionalerWert(entgelt.stundenFaktor)});
}

void EntgeltDaten::addEntgelltList()
{
    Database db = Database::open(pfad());
    // A half-imported catalogue would hide the import button for good while
    // missing rates; so the whole catalogue is one step.
    Transaction transaktion(db);
    // Prepared once and run again for each catalogue row with new values.
    PreparedStatement insert = db.prepare(prepareInsertEntgelte);
    int position = 0;
    for (const KatalogEintrag& eintrag : katalog) {
        // The position is compared before it is counted up, so the row at index 2
        // ("Hauptgottesdienst ohne Abendmahl", 2.5) gets the 1 and the others get 0.
        insert.execute({QString::fromUtf8(eintrag.gruppe), QString::fromUtf8(eintrag.artDesDienstes),
                        eintrag.stundenFaktor, 0, 0, position == katalogDefault ? 1 : 0});
        ++position;
    }
    // Let go before the commit, so that the insert is no longer open when the transaction ends.
    insert.release();
    transaktion.commit();
    // Comes after the commit, so that whoever reloads on this message finds the new rates; a
    // failure above leaves without a message.
    DatenMelder::instanz().melde(art());
}
