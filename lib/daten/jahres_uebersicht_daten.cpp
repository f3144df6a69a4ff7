#include "daten/jahres_uebersicht_daten.h"

#include "datenbank/database.h"

namespace {

const QString benutzerAbfrage =
    QStringLiteral("SELECT benutzer_id, name, pruefung, stundenSatz FROM Benutzer WHERE benutzer_id = ?");

// The same joins as the reports: a service without its user, employer or pay
// rate is left out.
const QString beginnAbfrage =
    QStringLiteral("SELECT d.datum_von FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                   "WHERE b.benutzer_id = ? AND d.benutzer_id = b.benutzer_id\n"
                   "  AND d.gemeinde_id = g.gemeinde_id AND d.entgelt_id = e.entgelt_id\n"
                   "  AND d.datum_von IS NOT NULL");

const QString dienstAbfrage =
    QStringLiteral("SELECT d.dienste_id, d.gemeinde_id, d.entgelt_id, d.datum_von, d.km\n"
                   "FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                   "WHERE b.benutzer_id = ? AND d.benutzer_id = b.benutzer_id\n"
                   "  AND d.gemeinde_id = g.gemeinde_id AND d.entgelt_id = e.entgelt_id\n"
                   "  AND d.datum_von >= ? AND d.datum_von < ?\n"
                   "ORDER BY d.datum_von, d.dienste_id");

// Both master tables hold a handful of rows; reading them whole is cheaper
// than naming their texts in every service row.
const QString gemeindeAbfrage = QStringLiteral("SELECT gemeinde_id, name FROM Gemeinde");
const QString entgeltAbfrage =
    QStringLiteral("SELECT entgelt_id, gruppe, artDesDienstes, stundenFaktor FROM EntgeltTabelle");

std::optional<double> optionalReal(const PreparedStatement& s, int spalte)
{
    return s.isNull(spalte) ? std::nullopt : std::optional<double>(s.real(spalte));
}

std::optional<JahresBenutzer> leseBenutzer(Database& db, qint64 benutzerNr)
{
    PreparedStatement s = db.prepare(benutzerAbfrage);
    s.start({SqlValue(benutzerNr)});
    if (!s.step())
        return std::nullopt;
    JahresBenutzer b;
    b.benutzerId = s.integer(s.column("benutzer_id"));
    b.name = s.text(s.column("name"));
    b.pruefung = s.text(s.column("pruefung"));
    b.stundenSatz = optionalReal(s, s.column("stundenSatz"));
    return b;
}

} // namespace

JahresUebersichtDaten::JahresUebersichtDaten(QString pfad)
    : m_pfad(std::move(pfad))
{
}

std::optional<JahresBenutzer> JahresUebersichtDaten::benutzer(qint64 benutzerNr) const
{
    Database db = Database::openReadOnly(m_pfad);
    return leseBenutzer(db, benutzerNr);
}

std::vector<qint64> JahresUebersichtDaten::dienstBeginne(qint64 benutzerNr) const
{
    Database db = Database::openReadOnly(m_pfad);
    PreparedStatement s = db.prepare(beginnAbfrage);
    s.start({SqlValue(benutzerNr)});
    std::vector<qint64> beginne;
    while (s.step())
        beginne.push_back(s.integer(0));
    return beginne;
}

JahresDaten JahresUebersichtDaten::lade(qint64 benutzerNr, qint64 vonMs, qint64 bisMs) const
{
    Database db = Database::openReadOnly(m_pfad);
    JahresDaten daten;
    daten.benutzer = leseBenutzer(db, benutzerNr);

    PreparedStatement g = db.prepare(gemeindeAbfrage);
    g.start();
    while (g.step())
        daten.gemeinden.append({g.integer(0), g.text(1)});

    PreparedStatement e = db.prepare(entgeltAbfrage);
    e.start();
    while (e.step())
        daten.entgelte.append({e.integer(0), e.text(1), e.text(2), optionalReal(e, 3)});

    PreparedStatement d = db.prepare(dienstAbfrage);
    d.start({SqlValue(benutzerNr), SqlValue(vonMs), SqlValue(bisMs)});
    while (d.step()) {
        JahresDienst dienst;
        dienst.dienstId = d.integer(0);
        dienst.gemeindeId = d.integer(1);
        dienst.entgeltId = d.integer(2);
        dienst.datumVon = d.integer(3);
        if (!d.isNull(4))
            dienst.km = d.text(4);
        daten.dienste.push_back(std::move(dienst));
    }
    return daten;
}
