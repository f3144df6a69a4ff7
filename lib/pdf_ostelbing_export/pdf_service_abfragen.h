#pragma once

#include "app_global.h"
#include "berichte/zeitraum_bedingung.h"

#include <QString>
#include <optional>

// The statements of the PDF report. Only integers (ids, and the milliseconds
// of the period conditions), the stored minimum factor and the fixed
// condition ohneAbgerechnete (AbrechnungsDaten::nurOffenBedingung, or ""
// for none) are written into them, never typed text.
class APP_EXPORT PdfServiceAbfragen {
public:
    // Services per pay group for one user and employer in the period.
    static QString anzahlAbfrage(qint64 benutzerId, qint64 gemeindeId, const ZeitraumBedingung& bedingungAb,
                                 const ZeitraumBedingung& bedingungBis, const QString& ohneAbgerechnete = {});
    // The choir rehearsals (groups V and I) for one user and employer in the
    // period, per group, counted by their measured duration: stundenGenau,
    // or end minus start where a row written elsewhere has no number there.
    static QString chorAbfrage(qint64 benutzerId, qint64 gemeindeId, const ZeitraumBedingung& bedingungAb,
                               const ZeitraumBedingung& bedingungBis, const QString& ohneAbgerechnete = {});
    // The smallest hour factor of group D.
    static QString minimumAbfrage();
    // Group-D services whose factor exceeds the minimum; with no minimum the
    // comparison is with NULL and never true.
    static QString mehrdauerAbfrage(qint64 benutzerId, qint64 gemeindeId, std::optional<double> minimumD,
                                    const ZeitraumBedingung& bedingungAb,
                                    const ZeitraumBedingung& bedingungBis,
                                    const QString& ohneAbgerechnete = {});
};
