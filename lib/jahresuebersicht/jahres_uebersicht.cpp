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
#include <set>
#include <tuple>

void JahresUebersicht::Werte::addiere(const Werte& andere)
{
    dienste += andere.dienste;
    stunden += andere.stunden;
    km += andere.km;
}

QList<int> JahresUebersicht::jahre(const std::vector<qint64>& beginne, const Ortszeit& ortszeit)
{
    // Services come in runs of the same year; the year's bounds are looked up
    // again only when a start leaves them.
    std::set<int, std::greater<>> gefunden;
    qint64 von = 1;
    qint64 bis = 0;
    for (qint64 beginn : beginne) {
        if (beginn >= von && beginn < bis)
            continue;
        const int jahr = ortszeit.tag(beginn).year();
        gefunden.insert(jahr);
        std::tie(von, bis) = grenzen(jahr);
    }
    return QList<int>(gefunden.begin(), gefunden.end());
}

QList<int> JahresUebersicht::ladeJahre(const QString& datenbankPfad, qint64 benutzerNr)
{
    return jahre(JahresUebersichtDaten(datenbankPfad).dienstBeginne(benutzerNr), Ortszeit());
}

std::pair<qint64, qint64> JahresUebersicht::grenzen(int jahr)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return {QDateTime(QDate(jahr, 1, 1), QTime(0, 0), zone).toMSecsSinceEpoch(),
            QDateTime(QDate(jahr + 1, 1, 1), QTime(0, 0), zone).toMSecsSinceEpoch()};
}

JahresUebersicht JahresUebersicht::berechne(int jahr, const JahresDaten& daten, const Ortszeit& ortszeit)
{
    JahresUebersicht u;
    u.jahr = jahr;
    u.benutzer = daten.benutzer;

    QHash<qint64, const JahresEntgelt*> entgelte;
    for (const JahresEntgelt& e : daten.entgelte)
        entgelte.insert(e.entgeltId, &e);
    QHash<qint64, const JahresGemeinde*> gemeindeRecords;
    for (const JahresGemeinde& g : daten.gemeinden)
        gemeindeRecords.insert(g.gemeindeId, &g);

    QHash<qint64, int> gemeindeStelle;
    u.fahrten.reserve(daten.dienste.size());
    for (const JahresDienst& d : daten.dienste) {
        const JahresEntgelt* entgelt = entgelte.value(d.entgeltId);
        const JahresGemeinde* gemeinde = gemeindeRecords.value(d.gemeindeId);
        if (!entgelt || !gemeinde)
            continue;
        const QDate tag = ortszeit.tag(d.datumVon);
        if (tag.year() != jahr)
            continue;
        auto stelle = gemeindeStelle.find(d.gemeindeId);
        if (stelle == gemeindeStelle.end()) {
            stelle = gemeindeStelle.insert(d.gemeindeId, int(u.gemeinden.size()));
            u.gemeinden.append({d.gemeindeId, gemeinde->name, {}, {}});
        }
        const Kilometer km = Kilometer::lies(d.km);
        const Werte werte{1, entgelt->stundenFaktor.value_or(0.0), km.km};
        u.gemeinden[*stelle].monate[tag.month() - 1].addiere(werte);
        u.monate[tag.month() - 1].addiere(werte);
        u.fahrten.push_back({d.dienstId, tag, gemeinde->name, entgelt->gruppe, entgelt->artDesDienstes, d.km,
                             km.km, km.keineZahl});
        if (km.keineZahl)
            ++u.keineZahl;
    }

    for (Gemeinde& g : u.gemeinden) {
        for (const Werte& m : g.monate)
            g.summe.addiere(m);
        u.gesamt.addiere(g.summe);
    }
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(u.gemeinden.begin(), u.gemeinden.end(), [&](const Gemeinde& a, const Gemeinde& b) {
        const int vergleich = collator.compare(a.name, b.name);
        return vergleich != 0 ? vergleich < 0 : a.gemeindeId < b.gemeindeId;
    });
    return u;
}

JahresUebersicht JahresUebersicht::lade(const QString& datenbankPfad, qint64 benutzerNr, int jahr)
{
    const auto [von, bis] = grenzen(jahr);
    const JahresDaten daten = JahresUebersichtDaten(datenbankPfad).lade(benutzerNr, von, bis);
    return berechne(jahr, daten, Ortszeit());
}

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

std::optional<double> JahresUebersicht::freibetragAnteil() const
{
    const auto betrag = verguetung(gesamt);
    if (!betrag)
        return std::nullopt;
    return *betrag / freibetrag();
}
