#pragma once

#include "app_global.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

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
    qint64 datumVon = 0; // milliseconds since 1970-01-01 00:00 UTC
    std::optional<QString> km;
};

// Everything of one stretch of time: the services whose start lies in it,
// with the employers and pay rates they name.
struct APP_EXPORT JahresDaten {
    std::optional<JahresBenutzer> benutzer;
    QList<JahresGemeinde> gemeinden;
    QList<JahresEntgelt> entgelte;
    std::vector<JahresDienst> dienste;
};

// The reads of the year's overview. Like the reports, a service counts only
// while its user, employer and pay rate exist. Every read opens the file for
// reading only and closes it again; failures throw Fehler.
class APP_EXPORT JahresUebersichtDaten {
public:
    explicit JahresUebersichtDaten(QString pfad);

    std::optional<JahresBenutzer> benutzer(qint64 benutzerNr) const;
    // The start of every service of the user, in no particular order.
    std::vector<qint64> dienstBeginne(qint64 benutzerNr) const;
    // The services that start in [vonMs, bisMs), ordered by start.
    JahresDaten lade(qint64 benutzerNr, qint64 vonMs, qint64 bisMs) const;

private:
    QString m_pfad;
};
