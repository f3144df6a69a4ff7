/*
 * Supplies the SQL for the users to StammdatenTabelle and converts between Benutzer records and
 * table rows. Reading goes through alleAls or einerAls with ausZeile as the converter; writing
 * turns the record into a list by werteListe and hands it to einfuegen or aendern. Values are
 * bound by position, so the column order of both statements and the order in werteListe must
 * change together.
 */
#include "daten/benutzer_daten.h"

#include "daten/abfrage_bausteine.h"
#include "daten/optionaler_wert.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Benutzer; ");

const QString einfuegenAnweisung = QStringLiteral(
    "INSERT INTO Benutzer (name, vorname, nachname, strasse, ort ,chorleiter, organist, pruefung, "
    "stufe, stundensatz, pruefungsjahr, berufstart, telefon, email, bemerkung, sonstiges) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

// The first sixteen placeholders match the insert's columns in order. The seventeenth is the
// user's number, which werteListe does not contain and aktualisiere passes separately.
const QString aendernAnweisung =
    QStringLiteral("UPDATE Benutzer SET name = ?, vorname = ?, nachname = ?, strasse = ?, ort = ?, "
                   "chorleiter =?, organist =?, pruefung = ?, stufe = ?, stundensatz = ?, "
                   "pruefungsjahr = ?, berufstart = ?, telefon = ?, email = ?, bemerkung = ?, "
                   "sonstiges = ? WHERE benutzer_id = ?");

// Having no WHERE, this writes to every user's row; run after defaultSetzen it would overwrite the
// mark just set.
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

// Deleting the user alone would leave services behind that the joins of reports and submissions no
// longer find.
const QString diensteLoeschen = QStringLiteral("DELETE FROM Dienste WHERE benutzer_id = ?");
const QString benutzerLoeschen = QStringLiteral("DELETE FROM Benutzer WHERE benutzer_id = ?");

SqlValues werteListe(const Benutzer& w)
{
    // A new form field needs its place here, in the insert and in the update alike; a swapped pair
    // would land in the wrong columns without an error from the database.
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

// Most statements are handed over as finished texts with placeholders. zaehlen and laden are
// functions instead, because their texts carry the number itself.
BenutzerDaten::BenutzerDaten(const QString& pfad)
    : StammdatenTabelle(pfad, {.liste = listenAbfrage,
                               .zaehlSpalteDienste = QStringLiteral("COUNT(benutzer_id)"),
                               .zaehlSpalteBenutzer = QString(), // only the user's own services
                               .defaultAlleLoeschen = defaultAlleLoeschen,
                               .defaultSetzen = defaultSetzen,
                               .diensteLoeschen = diensteLoeschen,
                               .eintragLoeschen = benutzerLoeschen,
                               .einfuegen = einfuegenAnweisung,
                               .aendern = aendernAnweisung,
                               .zaehlen = zaehlAbfrage,
                               .laden = holeBenutzerMitNr})
{
}

QList<Benutzer> BenutzerDaten::alle()
{
    return alleAls(&BenutzerDaten::ausZeile);
}

std::optional<Benutzer> BenutzerDaten::lade(qint64 benutzerNr)
{
    // holeBenutzerMitNr selects all columns just as the list does, so one converter serves both.
    return einerAls(benutzerNr, &BenutzerDaten::ausZeile);
}

Benutzer BenutzerDaten::ausZeile(const ResultRow& zeile)
{
    const SpaltenLeser z(zeile);
    Benutzer b;
    b.benutzerId = z.ganzzahlOderNull("benutzer_id");
    b.name = z.text("name");
    b.vorname = z.text("vorname");
    b.nachname = z.text("nachname");
    b.strasse = z.text("strasse");
    b.ort = z.text("ort");
    b.chorleiter = z.schalter("chorleiter");
    b.organist = z.schalter("organist");
    b.pruefung = z.text("pruefung");
    b.stufe = z.ganzzahl("stufe");
    b.stundensatz = z.zahl("stundenSatz");
    b.pruefungsjahr = z.datum("pruefungsjahr");
    b.berufstart = z.datum("berufstart");
    b.telefon = z.text("telefon");
    b.email = z.text("email");
    b.bemerkung = z.text("bemerkung");
    b.sonstiges = z.text("sonstiges");
    b.istDefault = z.markiert("benutzer_default");
    // An optional alone cannot tell NULL from foreign content, so both columns are read a second
    // time for it. werteListe leaves these two fields out, so they are never written back.
    b.stufeFremd = z.fremdStattGanzzahl("stufe");
    b.stundensatzFremd = z.fremdStattZahl("stundenSatz");
    return b;
}

qint64 BenutzerDaten::fuegeHinzu(const Benutzer& benutzer)
{
    return einfuegen(werteListe(benutzer));
}

bool BenutzerDaten::aktualisiere(qint64 benutzerNr, const Benutzer& benutzer)
{
    return aendern(benutzerNr, werteListe(benutzer));
}
