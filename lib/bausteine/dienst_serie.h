#pragma once

#include "app_global.h"
#include "daten/dienst.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// A service that repeats: the one entered first, then the same every week or
// every other week, on the same weekday at the same local times (summer time
// or not), up to and including the last date. A series reaches at most a
// year beyond its first service.
class APP_EXPORT DienstSerie {
public:
    static constexpr int hoechstensWiederholungen = 53;

    // The message under the field of the last date, "" when it passes: a
    // date, not before the first service's day and at most a year after it.
    static QString pruefe(const Dienst& erster, const std::optional<QDate>& letzter, int abstandWochen);
    // The services, erster first; each later one differs only in its times.
    static QList<Dienst> termine(const Dienst& erster, const QDate& letzter, int abstandWochen);
    // The same service tage days later, at the same local times, as a new
    // one (no dienste_id).
    static Dienst verschoben(const Dienst& dienst, qint64 tage);

    // The day a series is proposed to end: the last of the first service's
    // month, or of the next one when no repeat falls into that month.
    static QDate vorschlag(const Dienst& erster, int abstandWochen);

    // What the message says after a series was stored: "5 Diensteinsätze
    // gespeichert (1 schon erfasst, übersprungen)."
    static QString gespeichertMeldung(int gespeichert, int schonErfasst);

    // Whether the series stored last (letzteSerie) is the user's and can be
    // taken back.
    static bool zuruecknehmbar(std::optional<qint64> benutzerNr);
    // Deletes every service of that series at once and forgets it; the
    // message that says so. Throws Fehler, and the series stays then.
    static QString nimmZurueck();
};
