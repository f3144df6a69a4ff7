#include "daten/jahres_uebersicht_daten.h"

#include "daten/gemeinde_daten.h"
#include "datenbank/database.h"

#include <QSet>
#include <cmath>

namespace {

const QString benutzerAbfrage =
    QStringLiteral("SELECT benutzer_id, name, pruefung, stundenSatz FROM Benutzer WHERE benutzer_id = ?");

// The same joins as the reports: a service without its user, employer or pay
// rate is left out. The index on (benutzer_id, datum_von) finds the first
// start from a point without reading the services before it.
const QString beginnAbfrage =
    QStringLiteral("SELECT d.datum_von FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                   "WHERE b.benutzer_id = ? AND d.benutzer_id = b.benutzer_id\n"
                   "  AND d.gemeinde_id = g.gemeinde_id AND d.entgelt_id = e.entgelt_id\n"
                   "  AND d.datum_von >= ? AND typeof(d.datum_von) IN ('integer', 'real')\n"
                   "ORDER BY d.datum_von LIMIT 1");

// The year's services straight from the index on (benutzer_id, datum_von).
// Whether their employer and pay rate exist is looked up in the two master
// tables read before: the same rows as the reports' joins, without two
// lookups per service.
const QString dienstAbfrage = QStringLiteral(
    "SELECT dienste_id, gemeinde_id, entgelt_id, datum_von, km, datum_bis, bemerkung FROM Dienste\n"
    "WHERE benutzer_id = ? AND datum_von >= ? AND datum_von < ?\n"
    "ORDER BY datum_von, dienste_id");

// Counted from the index alone, without reading a service.
const QString anzahlAbfrage =
    QStringLiteral("SELECT count(*) FROM Dienste WHERE benutzer_id = ? AND datum_von >= ? AND datum_von < ?");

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

void JahresUebersichtDaten::durchlaufeBeginne(
    qint64 benutzerNr, const std::function<std::optional<qint64>(qint64)>& weiter) const
{
    Database db = Database::openReadOnly(m_pfad);
    PreparedStatement s = db.prepare(beginnAbfrage);
    // From below every stored number, reals beyond the integers included.
    SqlValue ab(-HUGE_VAL);
    for (;;) {
        s.start({SqlValue(benutzerNr), ab});
        if (!s.step())
            return;
        const std::optional<qint64> naechster = weiter(s.integer(0));
        if (!naechster)
            return;
        ab = SqlValue(*naechster);
    }
}

void JahresUebersichtDaten::lade(qint64 benutzerNr, qint64 vonMs, qint64 bisMs,
                                 const std::function<void(const JahresDaten&)>& stamm,
                                 const std::function<void(const JahresDienst&)>& jeDienst) const
{
    Database db = Database::openReadOnly(m_pfad);
    JahresDaten daten;
    daten.benutzer = leseBenutzer(db, benutzerNr);

    PreparedStatement g = db.prepare(gemeindeAbfrage);
    g.start();
    const QHash<qint64, Fahrtkosten> fahrtkosten = GemeindeDaten::fahrtkosten(db);
    while (g.step())
        daten.gemeinden.append({g.integer(0), g.text(1), fahrtkosten.value(g.integer(0))});

    PreparedStatement e = db.prepare(entgeltAbfrage);
    e.start();
    while (e.step())
        daten.entgelte.append({e.integer(0), e.text(1), e.text(2), optionalReal(e, 3)});

    PreparedStatement a = db.prepare(anzahlAbfrage);
    a.start({SqlValue(benutzerNr), SqlValue(vonMs), SqlValue(bisMs)});
    if (a.step())
        daten.hoechstensDienste = a.integer(0);
    stamm(daten);
    if (!daten.benutzer)
        return;

    QSet<qint64> gemeinden;
    for (const JahresGemeinde& gemeinde : std::as_const(daten.gemeinden))
        gemeinden.insert(gemeinde.gemeindeId);
    QSet<qint64> entgelte;
    for (const JahresEntgelt& entgelt : std::as_const(daten.entgelte))
        entgelte.insert(entgelt.entgeltId);
    PreparedStatement d = db.prepare(dienstAbfrage);
    d.start({SqlValue(benutzerNr), SqlValue(vonMs), SqlValue(bisMs)});
    JahresDienst dienst;
    while (d.step()) {
        // A reference to a master row: only a stored integer names one, as in
        // the joins of the reports (a text or a fraction matches no row).
        const std::optional<qint64> gemeinde = d.storedInteger(1);
        const std::optional<qint64> entgelt = d.storedInteger(2);
        if (!gemeinde || !entgelt || !gemeinden.contains(*gemeinde) || !entgelte.contains(*entgelt))
            continue;
        dienst.dienstId = d.integer(0);
        dienst.gemeindeId = *gemeinde;
        dienst.entgeltId = *entgelt;
        dienst.datumVon = d.integer(3);
        // The statement shares the few km texts of a year between its services.
        if (d.isNull(4))
            dienst.km.reset();
        else
            dienst.km = d.text(4);
        dienst.datumBis = d.storedInteger(5);
        dienst.bemerkung = d.text(6);
        jeDienst(dienst);
    }
}
