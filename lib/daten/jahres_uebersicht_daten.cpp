#include "daten/jahres_uebersicht_daten.h"

#include "datenbank/database.h"

#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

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

const QString dienstAbfrage =
    QStringLiteral("SELECT d.dienste_id, d.gemeinde_id, d.entgelt_id, d.datum_von, d.km\n"
                   "FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                   "WHERE b.benutzer_id = ? AND d.benutzer_id = b.benutzer_id\n"
                   "  AND d.gemeinde_id = g.gemeinde_id AND d.entgelt_id = e.entgelt_id\n"
                   "  AND d.datum_von >= ? AND d.datum_von < ?\n"
                   "ORDER BY d.datum_von, d.dienste_id");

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

// The km texts of a year's services repeat the few of their employers: each
// distinct text becomes one shared QString instead of one per service.
class TextVorrat {
public:
    QString text(QByteArrayView utf8)
    {
        const std::string_view schluessel(utf8.data(), size_t(utf8.size()));
        if (const auto gefunden = m_texte.find(schluessel); gefunden != m_texte.end())
            return gefunden->second;
        QString text = QString::fromUtf8(utf8);
        // Texts typed one by one are not kept for ever.
        if (m_texte.size() < 4096 && utf8.size() <= 256)
            m_texte.emplace(std::string(schluessel), text);
        return text;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texte;
};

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
    while (g.step())
        daten.gemeinden.append({g.integer(0), g.text(1)});

    PreparedStatement e = db.prepare(entgeltAbfrage);
    e.start();
    while (e.step())
        daten.entgelte.append({e.integer(0), e.text(1), e.text(2), optionalReal(e, 3)});

    PreparedStatement a = db.prepare(anzahlAbfrage);
    a.start({SqlValue(benutzerNr), SqlValue(vonMs), SqlValue(bisMs)});
    if (a.step())
        daten.hoechstensDienste = a.integer(0);
    stamm(daten);

    TextVorrat kmTexte;
    PreparedStatement d = db.prepare(dienstAbfrage);
    d.start({SqlValue(benutzerNr), SqlValue(vonMs), SqlValue(bisMs)});
    JahresDienst dienst;
    while (d.step()) {
        dienst.dienstId = d.integer(0);
        dienst.gemeindeId = d.integer(1);
        dienst.entgeltId = d.integer(2);
        dienst.datumVon = d.integer(3);
        if (d.isNull(4))
            dienst.km.reset();
        else
            dienst.km = kmTexte.text(d.utf8(4));
        jeDienst(dienst);
    }
}
