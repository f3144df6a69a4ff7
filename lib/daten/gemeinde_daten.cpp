#include "daten/gemeinde_daten.h"

#include "daten/abfrage_bausteine.h"
#include "daten/optionaler_wert.h"
#include "datenbank/database.h"

namespace {

const QString listenAbfrage = QStringLiteral("SELECT * from Gemeinde; ");

const QString einfuegenAnweisung = QStringLiteral(
    "INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigseit, "
    "taetigals, vereinbarung, bemerkung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");

const QString aendernAnweisung =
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
    : StammdatenTabelle(pfad,
                        {listenAbfrage, QStringLiteral("gemeinde_id"), QStringLiteral("gemeindedefault"),
                         defaultAlleLoeschen, defaultSetzen, diensteLoeschen, gemeindeLoeschen,
                         einfuegenAnweisung, aendernAnweisung, zaehlAbfrage, holeGemeindeMitNr})
{
}

qint64 GemeindeDaten::fuegeHinzu(const GemeindeWerte& werte)
{
    return einfuegen(werteListe(werte));
}

bool GemeindeDaten::aktualisiere(qint64 gemeindeNr, const GemeindeWerte& werte)
{
    return aendern(gemeindeNr, werteListe(werte));
}
