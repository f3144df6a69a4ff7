#include "daten/benutzer_daten.h"

#include "daten/abfrage_bausteine.h"
#include "daten/optionaler_wert.h"
#include "datenbank/database.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Benutzer; ");

const QString einfuegenAnweisung = QStringLiteral(
    "INSERT INTO Benutzer (name, vorname, nachname, strasse, ort ,chorleiter, organist, pruefung, "
    "stufe, stundensatz, pruefungsjahr, berufstart, telefon, email, bemerkung, sonstiges) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

const QString aendernAnweisung =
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
    : StammdatenTabelle(pfad,
                        {listenAbfrage, QStringLiteral("benutzer_id"), QStringLiteral("benutzer_default"),
                         defaultAlleLoeschen, defaultSetzen, diensteLoeschen, benutzerLoeschen,
                         einfuegenAnweisung, aendernAnweisung, zaehlAbfrage, holeBenutzerMitNr})
{
}

qint64 BenutzerDaten::fuegeHinzu(const BenutzerWerte& werte)
{
    return einfuegen(werteListe(werte));
}

bool BenutzerDaten::aktualisiere(qint64 benutzerNr, const BenutzerWerte& werte)
{
    return aendern(benutzerNr, werteListe(werte));
}
