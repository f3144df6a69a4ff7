/*
 * Reads the user, the employers and the presence of services for the export screens, on a
 * connection that lives for one call. Rows are picked apart by column name into records. Only the
 * path is kept between calls, so they may come in any order, and a write in between shows in the
 * next one.
 */
#include "daten/bericht_daten.h"

#include "daten/benutzer_daten.h"
#include "daten/bericht_anweisungen.h"
#include "daten/gemeinde_daten.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

// The one reader of an employer statement's row.
BerichtGemeinde gemeindeAusZeile(const SpaltenLeser& z)
{
    BerichtGemeinde g;
    g.gemeindeId = z.ganzzahlOderNull("gemeinde_id");
    g.name = z.text("name");
    if (!z.istNull("km"))
        g.km = z.text("km");
    if (!z.istNull("vereinbarung"))
        g.vereinbarung = z.text("vereinbarung");
    // A stored text that is no date gives false here and no date below; NULL gives true and no
    // date.
    g.taetigseitNull = z.istNull("taetigseit");
    g.taetigseit = z.datum("taetigseit");
    return g;
}

} // namespace

BerichtDaten::BerichtDaten(QString datenbankPfad)
    : m_datenbankPfad(std::move(datenbankPfad))
{
}

std::optional<Benutzer> BerichtDaten::benutzer(qint64 benutzerNr) const
{
    Database db = Database::open(m_datenbankPfad);
    const ResultRows zeilen = db.query(BerichtAnweisungen::benutzer(benutzerNr));
    // The rows are already in memory, so they can be read after the close.
    db.close();
    if (zeilen.isEmpty())
        return std::nullopt;
    return BenutzerDaten::ausZeile(zeilen.first());
}

QList<BerichtGemeinde> BerichtDaten::gemeinden(AbrechnungsArt bericht, qint64 benutzerNr) const
{
    Database db = Database::open(m_datenbankPfad);
    QList<BerichtGemeinde> gemeinden;
    for (const ResultRow& zeile : db.query(BerichtAnweisungen::gemeinden(bericht, benutzerNr)))
        gemeinden.append(gemeindeAusZeile(SpaltenLeser(zeile)));
    // One load covers all employers; one without an entry gets a default Fahrtkosten.
    const QHash<qint64, Fahrtkosten> fahrtkosten = GemeindeDaten::fahrtkosten(db);
    for (BerichtGemeinde& g : gemeinden)
        g.fahrtkosten = fahrtkosten.value(g.gemeindeId);
    db.close();
    return gemeinden;
}

bool BerichtDaten::hatDienste(AbrechnungsArt bericht, qint64 benutzerNr) const
{
    Database db = Database::open(m_datenbankPfad);
    PreparedStatement abfrage = db.prepare(BerichtAnweisungen::dienste(bericht, benutzerNr));
    abfrage.start();
    const bool eine = abfrage.step();
    // The statement still stands on its first row, so it is let go before the connection closes.
    abfrage.release();
    db.close();
    return eine;
}
