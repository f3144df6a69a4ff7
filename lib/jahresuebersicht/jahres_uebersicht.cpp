/*
 * Builds the figures of one user's year from the stored services, and lists the years that have
 * any. lade() passes the rows from JahresUebersichtDaten one by one to a Rechner, which adds each
 * to its employer and month by its local day; schliesse() then forms the totals and orders the
 * employers. Pay is computed on demand from summed hours and the user's hourly rate, so there is
 * none without a rate.
 */
#include "jahresuebersicht/jahres_uebersicht.h"

#include "berichte/ortszeit.h"
#include "jahresuebersicht/freibetrag.h"
#include "jahresuebersicht/kilometer.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <functional>
#include <limits>
#include <set>

void JahresUebersicht::Werte::addiere(const Werte& andere)
{
    dienste += andere.dienste;
    stunden += andere.stunden;
    km += andere.km;
    fahrtkosten += andere.fahrtkosten;
}

QList<int> JahresUebersicht::ladeJahre(const QString& datenbankPfad, qint64 benutzerNr)
{
    // One start per year is read: after each, the search goes on at the
    // start of the following year.
    const Ortszeit ortszeit;
    std::set<int, std::greater<>> gefunden;
    JahresUebersichtDaten(datenbankPfad)
        .durchlaufeBeginne(benutzerNr, [&](qint64 beginn) -> std::optional<qint64> {
            const QDate tag = ortszeit.tag(beginn);
            if (tag.isValid()) {
                gefunden.insert(tag.year());
                // The next start must lie after this one, or the search would go back and not end.
                // After a service in May 2023 it resumes at 1 January 2024, 00:00.
                if (const qint64 naechstesJahr = grenzen(tag.year()).second; naechstesJahr > beginn)
                    return naechstesJahr;
            }
            // A start that is no day, or whose year has no end Qt can name, adds
            // no year; the search goes on just after it.
            if (beginn == std::numeric_limits<qint64>::max())
                return std::nullopt;
            return beginn + 1;
        });
    return QList<int>(gefunden.begin(), gefunden.end());
}

// Local midnight on 1 January of the year and of the next, in milliseconds; the second value
// already belongs to the following year.
std::pair<qint64, qint64> JahresUebersicht::grenzen(int jahr)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return {QDateTime(QDate(jahr, 1, 1), QTime(0, 0), zone).toMSecsSinceEpoch(),
            QDateTime(QDate(jahr + 1, 1, 1), QTime(0, 0), zone).toMSecsSinceEpoch()};
}

namespace {

// Adds up the services of the year one by one, as they are read.
class Rechner {
public:
    // Employers and pay entries are copied and keyed by id, so daten need not outlive the call; u
    // is held by reference and must outlive the Rechner.
    Rechner(JahresUebersicht& u, const JahresDaten& daten)
        : m_u(u)
    {
        m_u.benutzer = daten.benutzer;
        m_gemeinden.reserve(daten.gemeinden.size());
        for (const JahresGemeinde& g : daten.gemeinden)
            m_gemeinden.insert(g.gemeindeId, g);
        for (const JahresEntgelt& e : daten.entgelte)
            m_entgelte.insert(e.entgeltId, e);
        // A negative count would turn into a huge size_t, hence the lower limit of 0.
        m_u.fahrten.reserve(size_t(std::max<qint64>(0, daten.hoechstensDienste)));
    }

    void nimm(const JahresDienst& d)
    {
        // A service whose pay entry or employer was not delivered is left out of every figure.
        const auto entgelt = m_entgelte.constFind(d.entgeltId);
        const auto gemeinde = m_gemeinden.constFind(d.gemeindeId);
        if (entgelt == m_entgelte.cend() || gemeinde == m_gemeinden.cend())
            return;
        // Services come by start: the calendar is asked once a day.
        const QDate tag = m_ortszeit.tag(d.datumVon);
        if (tag != m_tag) {
            m_tag = tag;
            m_jahr = tag.year();
            m_monat = tag.month() - 1;
        }
        // Guards the month index too: an invalid day gives year 0 and month -1 and ends here.
        if (m_jahr != m_u.jahr)
            return;
        // Holds positions, not references, because append() may move the entries. schliesse()
        // reorders them, so no service may be taken after it.
        auto stelle = m_stelle.find(d.gemeindeId);
        if (stelle == m_stelle.end()) {
            stelle = m_stelle.insert(d.gemeindeId, int(m_u.gemeinden.size()));
            m_u.gemeinden.append({d.gemeindeId, gemeinde->name, {}, {}});
        }
        const Kilometer km = kilometer(d.km);
        const Fahrtkosten& satz = gemeinde->fahrtkosten;
        const double fahrt = satz.fuer(km.km);
        m_u.mitFahrtkosten = m_u.mitFahrtkosten || satz.kilometersatz.has_value();
        // Hours come from the pay entry's factor, not from start and end; a missing factor counts
        // 0.
        const JahresUebersicht::Werte werte{1, entgelt->stundenFaktor.value_or(0.0), km.km, fahrt};
        m_u.gemeinden[*stelle].monate[m_monat].addiere(werte);
        m_u.monate[m_monat].addiere(werte);
        m_u.fahrten.push_back({d.dienstId, tag, gemeinde->name, entgelt->gruppe, entgelt->artDesDienstes,
                               d.km, km.km, km.keineZahl, d.datumVon, d.datumBis, werte.stunden,
                               satz.kilometersatz ? std::optional<double>(fahrt) : std::nullopt,
                               d.bemerkung});
        if (km.keineZahl)
            ++m_u.keineZahl;
    }

    void schliesse()
    {
        // Runs once, after the last service: a second run would add the months to the sums again.
        for (JahresUebersicht::Gemeinde& g : m_u.gemeinden) {
            for (const JahresUebersicht::Werte& m : g.monate)
                g.summe.addiere(m);
            m_u.gesamt.addiere(g.summe);
        }
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        std::stable_sort(m_u.gemeinden.begin(), m_u.gemeinden.end(),
                         [&](const JahresUebersicht::Gemeinde& a, const JahresUebersicht::Gemeinde& b) {
                             // Equal names are ordered by id, so that their order does not hang on
                             // which employer had the first service.
                             const int vergleich = collator.compare(a.name, b.name);
                             return vergleich != 0 ? vergleich < 0 : a.gemeindeId < b.gemeindeId;
                         });
    }

private:
    // The same few texts again and again: each is read once.
    Kilometer kilometer(const std::optional<QString>& text)
    {
        if (!text)
            return {};
        if (const auto gelesen = m_km.constFind(*text); gelesen != m_km.cend())
            return *gelesen;
        const Kilometer km = Kilometer::lies(text);
        // The limit keeps the cache from growing with the data; further texts are read anew each
        // time.
        if (m_km.size() < 4096)
            m_km.insert(*text, km);
        return km;
    }

    JahresUebersicht& m_u;
    const Ortszeit m_ortszeit;
    QHash<qint64, JahresGemeinde> m_gemeinden;
    QHash<qint64, JahresEntgelt> m_entgelte;
    QHash<qint64, int> m_stelle;
    QHash<QString, Kilometer> m_km;
    QDate m_tag;
    int m_jahr = 0;
    int m_monat = 0;
};

} // namespace

JahresUebersicht JahresUebersicht::lade(const QString& datenbankPfad, qint64 benutzerNr, int jahr)
{
    const auto [von, bis] = grenzen(jahr);
    JahresUebersicht u;
    u.jahr = jahr;
    // Built in the first callback, as it needs daten. That callback has to run before the
    // services, and also for a year without them, since schliesse() uses the Rechner.
    std::optional<Rechner> rechner;
    JahresUebersichtDaten(datenbankPfad)
        .lade(
            benutzerNr, von, bis, [&](const JahresDaten& daten) { rechner.emplace(u, daten); },
            [&](const JahresDienst& d) { rechner->nimm(d); });
    rechner->schliesse();
    return u;
}

// A missing rate gives none, which callers show differently from 0 €. 214 hours at 10 € give 2140
// €.
std::optional<double> JahresUebersicht::verguetung(const Werte& werte) const
{
    if (!benutzer || !benutzer->stundenSatz)
        return std::nullopt;
    return werte.stunden * *benutzer->stundenSatz;
}

double JahresUebersicht::freibetrag() const
{
    return uebungsleiterFreibetrag(jahr);
}

// Not limited to 1, so that callers can see an excess: 3440 € in 2026 gives 3440 / 3300, about
// 1.042. The divisor is at least 1848, the lowest amount in the table.
std::optional<double> JahresUebersicht::freibetragAnteil() const
{
    const auto betrag = verguetung(gesamt);
    if (!betrag)
        return std::nullopt;
    return *betrag / freibetrag();
}
