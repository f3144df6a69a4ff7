/*
 * Composes the SQL texts from which the form takes its counts per group and its list of longer
 * services. The count and the list share the clause of DiensteEinerGemeinde and the two period
 * conditions, so both look at the same services. The result of minimumAbfrage has to be read
 * first, as mehrdauerAbfrage takes it as its threshold.
 */
#include "pdf_ostelbing_export/pdf_service_abfragen.h"

#include "berichte/dienste_einer_gemeinde.h"
#include "pdf_ostelbing_export/dezimal_text.h"

#include <cmath>

QString PdfServiceAbfragen::anzahlAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                          const ZeitraumBedingung& bedingungAb,
                                          const ZeitraumBedingung& bedingungBis)
{
    return QStringLiteral("            SELECT COUNT(d.entgelt_id) AS AnzABCDid, e.gruppe, g.name\n\n") +
           DiensteEinerGemeinde::klausel(12, benutzerId, gemeindeId) + QLatin1Char(' ') +
           ZeitraumBedingung::beide(bedingungAb, bedingungBis) +
           QStringLiteral("\n            GROUP BY e.gruppe;\n        ");
}

QString PdfServiceAbfragen::minimumAbfrage()
{
    return QStringLiteral("            SELECT MIN(stundenFaktor) AS Minimum\n"
                          "            FROM EntgeltTabelle\n"
                          "            WHERE gruppe = 'D'\n        ");
}

QString PdfServiceAbfragen::mehrdauerAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                             std::optional<double> minimumD,
                                             const ZeitraumBedingung& bedingungAb,
                                             const ZeitraumBedingung& bedingungBis)
{
    // NaN and infinity cannot be written as SQL numbers, so they are treated like a missing
    // minimum.
    const QString minimum =
        minimumD && std::isfinite(*minimumD) ? kuerzesteDezimalzahl(*minimumD) : QStringLiteral("NULL");
    // The comparison is strict: with a minimum of 1.0, services of factor 1.5 and 2.0 are listed
    // and those of 1.0 are not. Grouping by datum_von returns one row per distinct start.
    return QStringLiteral("  SELECT e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor, d.datum_von, "
                          "d.datum_bis\n") +
           DiensteEinerGemeinde::klausel(2, benutzerId, gemeindeId) +
           QStringLiteral("\n    AND e.gruppe = 'D'\n"
                          "    AND e.stundenFaktor > ") +
           minimum + QStringLiteral("\n    ") + ZeitraumBedingung::beide(bedingungAb, bedingungBis) +
           QStringLiteral("\n  GROUP BY d.datum_von;\n        ");
}
