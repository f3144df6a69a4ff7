#pragma once

#include "app_global.h"
#include "daten/fahrtkosten.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The user as the year's overview needs it: the name for the title and the
// hourly rate the hours are paid at (none when the form left it empty).
struct APP_EXPORT JahresBenutzer {
    qint64 benutzerId = 0;
    QString name;
    QString pruefung; // preset of the user form's exam drop-down
    std::optional<double> stundenSatz;
};

struct APP_EXPORT JahresGemeinde {
    qint64 gemeindeId = 0;
    QString name;
    Fahrtkosten fahrtkosten; // what the employer pays for the way
};

struct APP_EXPORT JahresEntgelt {
    qint64 entgeltId = 0;
    QString gruppe;
    QString artDesDienstes;
    // NULL in a row written elsewhere; counts as no hours, as in the workbook.
    std::optional<double> stundenFaktor;
};

// One service of the user. Employer and pay rate are named by id; their
// records come once per load, not once per service.
struct APP_EXPORT JahresDienst {
    qint64 dienstId = 0;
    qint64 gemeindeId = 0;
    qint64 entgeltId = 0;
    qint64 datumVon = 0;            // milliseconds since 1970-01-01 00:00 UTC
    std::optional<qint64> datumBis; // none when another program stored no number
    std::optional<QString> km;
    QString bemerkung;
};

// What the services of a stretch of time name: their user, the employers
// and the pay rates.
struct APP_EXPORT JahresDaten {
    std::optional<JahresBenutzer> benutzer;
    QList<JahresGemeinde> gemeinden;
    QList<JahresEntgelt> entgelte;
    // How many services will follow at most, to make room for them at once.
    qint64 hoechstensDienste = 0;
};

// The reads of the year's overview. Like the reports, a service counts only
// while its user, employer and pay rate exist. Every read opens the file for
// reading only and closes it again; failures throw Fehler.
class APP_EXPORT JahresUebersichtDaten {
public:
    explicit JahresUebersichtDaten(QString pfad);

    std::optional<JahresBenutzer> benutzer(qint64 benutzerNr) const;
    // Walks the user's services by start without reading each: hands on the
    // earliest start, then the earliest at or after the point weiter names
    // for it, until weiter says stop. A caller after the years of 100 000
    // services reads one start per year; starts stored as text are no time
    // and are left out.
    void durchlaufeBeginne(qint64 benutzerNr,
                           const std::function<std::optional<qint64>(qint64)>& weiter) const;
    // Hands on the user, employers and pay rates first, then the services
    // that start in [vonMs, bisMs) one by one, ordered by start: a year may
    // hold 100 000, and none is kept here.
    void lade(qint64 benutzerNr, qint64 vonMs, qint64 bisMs,
              const std::function<void(const JahresDaten&)>& stamm,
              const std::function<void(const JahresDienst&)>& jeDienst) const;

private:
    QString m_pfad;
};
