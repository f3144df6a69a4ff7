// The data units run exactly the statements the program has always run, and
// the statements that look services up by user or employer use an index.

#include "daten/benutzer_daten.h"
#include "daten/dienste_daten.h"
#include "daten/drop_down_daten.h"
#include "daten/entgelt_daten.h"
#include "daten/gemeinde_daten.h"
#include "daten_umgebung.h"
#include "vars_und_consts.h"

#include <QRegularExpression>
#include <functional>

namespace {

// BEGIN IMMEDIATE takes SQLite's write lock at the start, not at the first write. In the list
// below, the calls that write with more than one statement are expected between this text and
// COMMIT. A write of one statement stands alone, and so do the three reads behind the employer
// list.
const QString beginn = "BEGIN IMMEDIATE;";
const QString ende = "COMMIT;";
// Tables the schema script gained later are looked for before they are read.
const QString tabelleDa = "SELECT 1 AS n FROM sqlite_schema WHERE type = 'table' AND name = ?";
// Expected straight after the table lookup when the employers are listed: the travel costs of all
// employers come from one read without a WHERE, not from one read per employer.
const QString fahrtkostenLesen = "SELECT gemeinde_id, kilometersatz, hinUndZurueck FROM GemeindeFahrtkosten";
// The same text is expected for a new and for a changed employer. INSERT OR REPLACE puts the new
// row in place of one that conflicts with it on a unique key, so no separate UPDATE has to be
// expected.
const QString fahrtkostenSchreiben =
    "INSERT OR REPLACE INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) VALUES (?, ?, ?)";

// One call on a data unit and the statements it must run, in order. Adding an operation means
// adding an entry to faelle(); the test loop needs no change.
struct Fall {
    const char* name;
    // The path comes in as an argument because the list is static and outlives any single fixture,
    // so the lambdas capture nothing. Each of them builds its data unit afresh from that path.
    std::function<void(const QString& pfad)> aufruf;
    // Texts as handed to SQLite, not as filled in. A bound value shows as a question mark, as in
    // loesche(1), while a number built into the text shows as itself: zaehlung(12) must end in
    // "benutzer_id = 12". Changing a call's argument in such a case means changing its expected
    // text too.
    QStringList erwartet;
};

// Gives a list with the same text n times, for operations that repeat one prepared statement:
// mal(29, prepareInsertEntgelte) stands for the 29 inserts of the pay rate catalogue. With n at
// zero the list is empty.
QStringList mal(int n, const QString& text)
{
    // Appending in a loop keeps the result a QStringList, so it can be joined with + between the
    // BEGIN and COMMIT lists in the catalogue case.
    QStringList liste;
    for (int i = 0; i < n; ++i)
        liste << text;
    return liste;
}

// The list is built on the first call, while a test is already running, so its texts do not depend
// on the order in which namespace-scope objects are initialised. The reference stays valid until
// the program ends.
const QList<Fall>& faelle()
{
    // The cases run in this order on one database file, so what an earlier entry adds or deletes
    // is still in effect for the later ones. Keep that in mind when moving or inserting entries: a
    // unit that reads before it writes could then run other statements.
    static const QList<Fall> liste = {
        {"Benutzer liste", [](const QString& p) { BenutzerDaten(p).alle(); }, {"SELECT * from Benutzer; "}},
        {"Benutzer lade", [](const QString& p) { BenutzerDaten(p).lade(7); }, {holeBenutzerMitNr(7)}},
        {"Benutzer fuegeHinzu",
         [](const QString& p) { BenutzerDaten(p).fuegeHinzu({}); },
         {"INSERT INTO Benutzer (name, vorname, nachname, strasse, ort ,chorleiter, organist, pruefung, "
          "stufe, "
          "stundensatz, pruefungsjahr, berufstart, telefon, email, bemerkung, sonstiges) VALUES (?, ?, ?, ?, "
          "?, "
          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"}},
        {"Benutzer aktualisiere",
         [](const QString& p) { BenutzerDaten(p).aktualisiere(1, {}); },
         {"UPDATE Benutzer SET name = ?, vorname = ?, nachname = ?, strasse = ?, ort = ?, chorleiter =?, "
          "organist =?, pruefung = ?, stufe = ?, stundensatz = ?, pruefungsjahr = ?, berufstart = ?, telefon "
          "= ?, "
          "email = ?, bemerkung = ?, sonstiges = ? WHERE benutzer_id = ?"}},
        {"Benutzer setzeDefault",
         [](const QString& p) { BenutzerDaten(p).setzeDefault(1, true); },
         {beginn, "UPDATE Benutzer SET benutzer_default = ? ",
          "UPDATE Benutzer SET benutzer_default = ? WHERE benutzer_id = ?;", ende}},
        {"Benutzer zaehlung",
         [](const QString& p) { BenutzerDaten(p).zaehlung(12); },
         {"            SELECT COUNT(benutzer_id)\n            FROM Dienste\n            WHERE benutzer_id = "
          "12\n"
          "          "}},
        {"Benutzer loesche",
         [](const QString& p) { BenutzerDaten(p).loesche(1); },
         {beginn, "DELETE FROM Dienste WHERE benutzer_id = ?", "DELETE FROM Benutzer WHERE benutzer_id = ?",
          ende}},

        {"Gemeinde liste",
         [](const QString& p) { GemeindeDaten(p).alle(); },
         {"SELECT * from Gemeinde; ", tabelleDa, fahrtkostenLesen}},
        {"Gemeinde lade", [](const QString& p) { GemeindeDaten(p).lade(3); }, {holeGemeindeMitNr(3)}},
        {"Gemeinde fuegeHinzu",
         [](const QString& p) { GemeindeDaten(p).fuegeHinzu({}); },
         {beginn,
          "INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigseit, taetigals, "
          "vereinbarung, bemerkung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )",
          fahrtkostenSchreiben, ende}},
        {"Gemeinde aktualisiere",
         [](const QString& p) { GemeindeDaten(p).aktualisiere(1, {}); },
         {beginn,
          "UPDATE Gemeinde SET name = ?, strasse = ?, ort = ?, km = ?, telefon = ?, mobilfunk = ?, email = "
          "?, "
          "taetigseit = ?, taetigals = ?, vereinbarung = ?, bemerkung = ?, sonstiges = ? WHERE gemeinde_id = "
          "?",
          fahrtkostenSchreiben, ende}},
        {"Gemeinde setzeDefault",
         [](const QString& p) { GemeindeDaten(p).setzeDefault(1, false); },
         {beginn, "UPDATE Gemeinde SET gemeindedefault = ? ",
          "UPDATE Gemeinde SET gemeindedefault = ? WHERE gemeinde_id = ?;", ende}},
        {"Gemeinde zaehlung",
         [](const QString& p) { GemeindeDaten(p).zaehlung(4); },
         {"            SELECT COUNT(gemeinde_id) AS gemeinde_id, COUNT(DISTINCT benutzer_id) AS benutzer_id\n"
          "            FROM Dienste\n            WHERE gemeinde_id = 4\n          "}},
        {"Gemeinde loesche",
         [](const QString& p) { GemeindeDaten(p).loesche(1); },
         {beginn, "DELETE FROM Dienste WHERE gemeinde_id = ?",
          "DELETE FROM GemeindeFahrtkosten WHERE gemeinde_id = ?",
          "DELETE FROM Gemeinde WHERE gemeinde_id = ?", ende}},

        {"Entgelt liste",
         [](const QString& p) { EntgeltDaten(p).alle(); },
         {"SELECT * from EntgeltTabelle; "}},
        {"Entgelt lade", [](const QString& p) { EntgeltDaten(p).lade(9); }, {holeEntgeltMitNr(9)}},
        {"Entgelt fuegeHinzu",
         [](const QString& p) {
             // The inner lambda is called on the spot, so a single expression yields an Entgelt
             // with three fields set. The insert cases of the other units pass a default value
             // instead; the expected text has placeholders either way.
             EntgeltDaten(p).fuegeHinzu([] {
                 Entgelt e;
                 e.gruppe = "A";
                 e.artDesDienstes = "Predigtgottesdienst";
                 e.stundenFaktor = 2.0;
                 return e;
             }());
         },
         {"INSERT INTO EntgeltTabelle (entgeltDefault, gruppe, artDesDienstes, stundenFaktor ) VALUES (?, ?, "
          "?, ?) "}},
        {"Entgelt aktualisiere",
         [](const QString& p) { EntgeltDaten(p).aktualisiere(1, {}); },
         {"UPDATE EntgeltTabelle SET gruppe = ?, artDesDienstes = ?, stundenFaktor = ? WHERE entgelt_id = "
          "?"}},
        {"Entgelt setzeDefault",
         [](const QString& p) { EntgeltDaten(p).setzeDefault(1, true); },
         {beginn, "UPDATE EntgeltTabelle SET entgeltDefault = ? ",
          "UPDATE EntgeltTabelle SET entgeltDefault = ? WHERE entgelt_id = ?;", ende}},
        {"Entgelt zaehlung",
         [](const QString& p) { EntgeltDaten(p).zaehlung(5); },
         {"            SELECT COUNT(entgelt_id) AS entgelt_id, COUNT(DISTINCT benutzer_id) AS benutzer_id\n"
          "            FROM Dienste\n            WHERE entgelt_id = 5\n          "}},
        {"Entgelt loesche",
         [](const QString& p) { EntgeltDaten(p).loesche(1); },
         {beginn, "DELETE FROM Dienste WHERE entgelt_id = ?",
          "DELETE FROM EntgeltTabelle WHERE entgelt_id = ?", ende}},
        {"Entgelt addEntgelltList", [](const QString& p) { EntgeltDaten(p).addEntgelltList(); },
         QStringList{beginn} + mal(29, prepareInsertEntgelte) + QStringList{ende}},

        {"Dienste anzahl",
         [](const QString& p) { DiensteDaten(p).anzahl(3); },
         {"            SELECT count(benutzer_id) as anzahl FROM Dienste\n            WHERE benutzer_id = 3\n"
          "          "}},
        {"Dienste anzahl ohne Benutzer",
         [](const QString& p) { DiensteDaten(p).anzahl(std::nullopt); },
         {"            SELECT count(benutzer_id) as anzahl FROM Dienste\n            WHERE benutzer_id = "
          "null\n"
          "          "}},
        {"Dienste fuegeHinzu",
         [](const QString& p) { DiensteDaten(p).fuegeHinzu(1, {}); },
         {beginn,
          "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis ,stundenGenau, "
          "km, "
          "bemerkung ) VALUES (?, ?, ?, ?, ?, ?, ?, ? )",
          tabelleDa, "DELETE FROM AbgerechneterDienst WHERE dienste_id = ?", ende}},
        {"Dienste diensteListe",
         [](const QString& p) { DiensteDaten(p).diensteListe(2); },
         {"            SELECT b.benutzer_id, d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS "
          "datum_bis, \n"
          "            b.name AS NutzerName, d.benutzer_id, g.name AS GemeindeName, e.entgelt_id,\n"
          "            e.artDesDienstes AS Dienstart, e.gruppe, d.bemerkung\n"
          "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
          "            WHERE b.benutzer_id = 2\n"
          "              AND d.benutzer_id = b.benutzer_id\n"
          "              AND d.entgelt_id = e.entgelt_id\n"
          "              AND d.gemeinde_id = g.gemeinde_id\n"
          "          "}},
        {"Dienste loesche",
         [](const QString& p) { DiensteDaten(p).loesche(1); },
         {"DELETE FROM Dienste WHERE dienste_id = ?"}},
        {"Dienste ladeDienst",
         [](const QString& p) { DiensteDaten(p).ladeDienst(8); },
         {"            SELECT b.benutzer_id, d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS "
          "datum_bis, "
          "d.km, d.bemerkung,\n"
          "            b.name AS NutzerName, d.benutzer_id, g.name AS GemeindeName, g.gemeinde_id as "
          "gemeinde_id,\n"
          "            e.entgelt_id, e.artDesDienstes AS Dienstart, e.gruppe\n"
          "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
          "            WHERE d.dienste_id = 8\n"
          "              AND d.benutzer_id = b.benutzer_id\n"
          "              AND d.entgelt_id  = e.entgelt_id\n"
          "              AND d.gemeinde_id = g.gemeinde_id\n"
          "          "}},
        {"Dienste aktualisiere",
         [](const QString& p) { DiensteDaten(p).aktualisiere(1, {}); },
         {"UPDATE Dienste SET gemeinde_id = ?, entgelt_id = ?, datum_von = ?, datum_bis = ?, stundenGenau = "
          "?, "
          "km = ?, bemerkung = ?  WHERE dienste_id = ?; "}},

        {"DropDown benutzer",
         [](const QString& p) { DropDownDaten(p).benutzer(); },
         {"SELECT * from Benutzer; "}},
        {"DropDown gemeinden",
         [](const QString& p) { DropDownDaten(p).gemeinden(); },
         {"SELECT * from Gemeinde; "}},
        {"DropDown entgelte",
         [](const QString& p) { DropDownDaten(p).entgelte(); },
         {"SELECT * from EntgeltTabelle; "}},
    };
    return liste;
}

using DatenAnweisungen = DatenTest;

// SQLite ends a statement's text at its semicolon; what follows is the next
// (empty) statement, so the recorder cannot see blanks behind it.
QStringList bisZumSemikolon(QStringList texte)
{
    // Matches a semicolon followed by blanks at the very end of the text. "SELECT * from Benutzer;
    // " loses its last blank, while the pay rate insert ending in "?) " has no semicolon and keeps
    // it, because there the blank still belongs to the statement. A semicolon without blanks
    // behind it is left as it is.
    static const QRegularExpression nachSemikolon(QStringLiteral(";\\s+$"));
    // The list was taken by value, so this edits a copy and the static case list keeps its texts.
    for (QString& text : texte)
        text.replace(nachSemikolon, QStringLiteral(";"));
    return texte;
}

// Compares complete lists, so a statement that is added, dropped, reordered or reworded by a
// single blank fails. When a data unit's SQL is changed on purpose, the matching entry in faelle()
// has to change with it.
TEST_F(DatenAnweisungen, JedeOperationFuehrtGenauIhreAnweisungenAus)
{
    for (const Fall& fall : faelle()) {
        // A recorder for each case, created before the call, so that its list holds the statements
        // of this case alone.
        SqlMitschnitt mitschnitt;
        // Only the statements count here. What the call returns is dropped, and numbers such as 7
        // or 12 need not exist in the tables.
        fall.aufruf(pfad);
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
        // case that differs; the name tells which one it was.
        EXPECT_EQ(mitschnitt.anweisungen, bisZumSemikolon(fall.erwartet)) << fall.name;
    }
}

// The plan of a statement as SQLite would run it; "SCAN Dienste" means every
// service is read, "SEARCH Dienste USING ... INDEX" only the matching ones.
QString plan(Database& db, const QString& anweisung)
{
    // SQLite answers with one row for each step of the plan, so the details are collected first
    // and joined at the end.
    QStringList zeilen;
    QString mitWerten = anweisung;
    // Recorded texts still have placeholders where values were bound. Putting the literal 1 in
    // their place lets the text be explained without passing any values: "WHERE benutzer_id = ?"
    // becomes "WHERE benutzer_id = 1". This replaces every question mark, so it suits only
    // statements that have none inside a quoted text.
    mitWerten.replace(QLatin1Char('?'), QLatin1Char('1'));
    // EXPLAIN QUERY PLAN describes a statement without running it, so explaining a DELETE removes
    // nothing.
    for (const ResultRow& zeile : db.query("EXPLAIN QUERY PLAN " + mitWerten))
        zeilen << zeile["detail"].toText();
    // One text for the whole plan lets the caller look for a word in any of its steps with a
    // single contains().
    return zeilen.join(" / ");
}

// Runs each call under a recorder and then asks SQLite for the plan of what was recorded. The
// check therefore follows the statements the units really run, and a rewritten query is judged
// without touching this test.
TEST_F(DatenAnweisungen, ZaehlungenUndLoeschenSuchenDiensteUeberEinenIndex)
{
    // These lambdas may capture pfad by reference, since they are called within this test body and
    // do not outlive it.
    const QList<std::pair<const char*, std::function<void()>>> aufrufe = {
        {"Dienste anzahl", [&] { DiensteDaten(pfad).anzahl(1); }},
        {"Benutzer zaehlung", [&] { BenutzerDaten(pfad).zaehlung(1); }},
        {"Gemeinde zaehlung", [&] { GemeindeDaten(pfad).zaehlung(1); }},
        {"Entgelt zaehlung", [&] { EntgeltDaten(pfad).zaehlung(1); }},
        {"Benutzer loesche", [&] { BenutzerDaten(pfad).loesche(1); }},
        {"Gemeinde loesche", [&] { GemeindeDaten(pfad).loesche(1); }},
        {"Entgelt loesche", [&] { EntgeltDaten(pfad).loesche(1); }},
    };
    // A connection of the test's own, used only to explain; the data units get the path and not
    // this connection.
    Database d = db();
    for (const auto& [name, aufruf] : aufrufe) {
        SqlMitschnitt mitschnitt;
        aufruf();
        for (const QString& anweisung : mitschnitt.anweisungen) {
            // Leaves out texts that do not name the table, such as BEGIN, COMMIT or "DELETE FROM
            // Benutzer", and deletes by the service's own number, which are not lookups by user,
            // employer or pay rate. The comparison is case-sensitive, so "dienste_id" alone does
            // not count as naming the table.
            if (!anweisung.contains("Dienste") ||
                anweisung.startsWith("DELETE FROM Dienste WHERE dienste_id"))
                continue;
            const QString p = plan(d, anweisung);
            // The two words are looked for separately because SQLite may put others between them,
            // as in "USING COVERING INDEX".
            EXPECT_TRUE(p.contains("USING") && p.contains("INDEX")) << name << ": " << p.toStdString();
            // Needed besides the check above: a plan such as "SCAN Dienste USING COVERING INDEX
            // ..." mentions an index and still walks through all of its entries.
            EXPECT_FALSE(p.contains("SCAN Dienste")) << name << ": " << p.toStdString();
        }
    }
}

} // namespace
