/*
 * Builds a series of services from a first one by moving it in steps of whole weeks, and words the
 * messages around it. The checks in pruefe() belong before termine(), which cuts a series that is
 * too long without saying so. Undoing works on letzteSerie, which names the user and the ids to
 * delete and is emptied by the undo.
 */
#include "bausteine/dienst_serie.h"

#include "bausteine/zahl_text.h"
#include "daten/dienste_daten.h"
#include "vars_und_consts.h"

#include <QDateTime>

namespace {

QDateTime ortszeit(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

// The same local time of day, tage days later.
qint64 spaeter(qint64 ms, qint64 tage)
{
    // Counts calendar days, not 24-hour spans: 10:00 stays 10:00 across a clock change, though the
    // week then lasts 167 or 169 hours.
    const QDateTime von = ortszeit(ms);
    return QDateTime(von.date().addDays(tage), von.time()).toMSecsSinceEpoch();
}

} // namespace

QString DienstSerie::pruefe(const Dienst& erster, const std::optional<QDate>& letzter, int abstandWochen)
{
    if (!letzter || !letzter->isValid())
        return QStringLiteral("Bitte das letzte Datum als tt.mm.jjjj eingeben.");
    const QDate beginn = ortszeit(erster.datumVon).date();
    if (*letzter < beginn)
        return QStringLiteral("Das letzte Datum liegt vor dem Dienstbeginn (%1).")
            .arg(beginn.toString(QStringLiteral("dd.MM.yyyy")));
    if (*letzter > beginn.addYears(1))
        return QStringLiteral("Eine Serie reicht höchstens ein Jahr weit, bis %1.")
            .arg(beginn.addYears(1).toString(QStringLiteral("dd.MM.yyyy")));
    // Whole steps after the first service, which itself is not counted: 29 days at two weeks give
    // 29 / 14 = 2. abstandWochen must not be 0 here.
    if (beginn.daysTo(*letzter) / (7 * abstandWochen) > hoechstensWiederholungen)
        return QStringLiteral("Höchstens %1 Wiederholungen.").arg(hoechstensWiederholungen);
    return {};
}

QList<Dienst> DienstSerie::termine(const Dienst& erster, const QDate& letzter, int abstandWochen)
{
    QList<Dienst> dienste{erster};
    const QDate beginn = ortszeit(erster.datumVon).date();
    // Each date is reckoned from the first, and letzter itself still counts: weekly from 3 to 24
    // March gives the first service plus three repeats.
    for (int k = 1; k <= hoechstensWiederholungen; ++k) {
        const qint64 tage = qint64(k) * 7 * abstandWochen;
        if (beginn.addDays(tage) > letzter)
            break;
        dienste.append(verschoben(erster, tage));
    }
    return dienste;
}

Dienst DienstSerie::verschoben(const Dienst& dienst, qint64 tage)
{
    Dienst neu = dienst;
    // The copy is a new entry, so it must not carry the id or the stundenGenau of the one it came
    // from.
    neu.dienstId = 0;
    neu.stundenGenau.reset();
    neu.datumVon = spaeter(dienst.datumVon, tage);
    neu.datumBis = spaeter(dienst.datumBis, tage);
    return neu;
}

QDate DienstSerie::vorschlag(const Dienst& erster, int abstandWochen)
{
    const QDate beginn = ortszeit(erster.datumVon).date();
    const QDate monatsEnde(beginn.year(), beginn.month(), beginn.daysInMonth());
    // The month's end serves if at least one repeat fits before it: weekly from 10 March gives 31
    // March, but from 28 March the next date is 4 April, so 30 April.
    if (beginn.addDays(qint64(7) * abstandWochen) <= monatsEnde)
        return monatsEnde;
    const QDate naechster = monatsEnde.addDays(1);
    return QDate(naechster.year(), naechster.month(), naechster.daysInMonth());
}

QString DienstSerie::gespeichertMeldung(int gespeichert, int schonErfasst)
{
    if (gespeichert == 0)
        return schonErfasst == 1
                   ? QStringLiteral("Nichts gespeichert: der Diensteinsatz ist schon erfasst.")
                   : QStringLiteral("Nichts gespeichert: alle %1 Diensteinsätze sind schon erfasst.")
                         .arg(zahlText(schonErfasst));
    const QString anzahl = gespeichert == 1
                               ? QStringLiteral("1 Diensteinsatz gespeichert")
                               : QStringLiteral("%1 Diensteinsätze gespeichert").arg(zahlText(gespeichert));
    if (schonErfasst == 0)
        return anzahl + u'.';
    return anzahl + QStringLiteral(" (%1 schon erfasst, übersprungen).").arg(zahlText(schonErfasst));
}

bool DienstSerie::zuruecknehmbar(std::optional<qint64> benutzerNr)
{
    return letzteSerie && benutzerNr && letzteSerie->benutzerNr == *benutzerNr;
}

QString DienstSerie::nimmZurueck()
{
    if (!letzteSerie)
        return {};
    const int geloescht = DiensteDaten(datenbank()).loescheAlle(letzteSerie->dienstIds);
    // Emptied whatever the count was, so a second call deletes nothing and returns an empty text.
    letzteSerie.reset();
    return geloescht == 1
               ? QStringLiteral("Der Diensteinsatz der Serie wurde entfernt.")
               : QStringLiteral("Die %1 Diensteinsätze der Serie wurden entfernt.").arg(zahlText(geloescht));
}
