/*
 * Puts together the SQL text of the report; nothing is executed here. The three service queries
 * share the clause from DiensteEinerGemeinde, which supplies the aliases d, e and g and must end
 * where further AND conditions can follow. The period and the optional exclusion of submitted
 * services are appended there, before the GROUP BY.
 */
#include "pdf_ostelbing_export/pdf_service_abfragen.h"

#include "berichte/dienste_einer_gemeinde.h"
#include "pdf_ostelbing_export/dezimal_text.h"

#include <cmath>

namespace {

// The period's conditions, and the one that leaves out what was submitted
// when there is one.
QString bedingungen(const ZeitraumBedingung& ab, const ZeitraumBedingung& bis,
                    const QString& ohneAbgerechnete)
{
    // The exclusion is joined with a space only, so it has to bring its own leading AND.
    QString text = ZeitraumBedingung::beide(ab, bis);
    if (!ohneAbgerechnete.isEmpty())
        text += QLatin1Char(' ') + ohneAbgerechnete;
    return text;
}

} // namespace

QString PdfServiceAbfragen::anzahlAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                          const ZeitraumBedingung& bedingungAb,
                                          const ZeitraumBedingung& bedingungBis,
                                          const QString& ohneAbgerechnete)
{
    return QStringLiteral("            SELECT COUNT(d.entgelt_id) AS AnzABCDid, e.gruppe, g.name\n\n") +
           DiensteEinerGemeinde::klausel(12, benutzerId, gemeindeId) + QLatin1Char(' ') +
           bedingungen(bedingungAb, bedingungBis, ohneAbgerechnete) +
           QStringLiteral("\n            GROUP BY e.gruppe;\n        ");
}

// A comparison yields 0 or 1 in SQLite, so each SUM counts the rows of its class. 5400000 ms falls
// in mind90, 4500000 (75 minutes) in mind60 and 3599999 in unter60; a NULL duration adds to none.
// The typeof test matters because SQLite sorts text above every number, so a text value in
// stundenGenau would otherwise count as 90 minutes or more.
QString PdfServiceAbfragen::chorAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                        const ZeitraumBedingung& bedingungAb,
                                        const ZeitraumBedingung& bedingungBis,
                                        const QString& ohneAbgerechnete)
{
    // 90 and 60 minutes in milliseconds.
    return QStringLiteral(
               "            SELECT gruppe, SUM(dauer >= 5400000) AS mind90,\n"
               "              SUM(dauer >= 3600000 AND dauer < 5400000) AS mind60,\n"
               "              SUM(dauer < 3600000) AS unter60\n"
               "            FROM (SELECT e.gruppe AS gruppe,\n"
               "              CASE WHEN typeof(d.stundenGenau) IN ('integer', 'real') THEN d.stundenGenau\n"
               "                   ELSE d.datum_bis - d.datum_von END AS dauer\n") +
           DiensteEinerGemeinde::klausel(12, benutzerId, gemeindeId) +
           QStringLiteral("\n              AND e.gruppe IN ('V', 'I') ") +
           bedingungen(bedingungAb, bedingungBis, ohneAbgerechnete) +
           QStringLiteral(")\n            GROUP BY gruppe;\n        ");
}

// An aggregate without GROUP BY returns exactly one row, so with no group D entries the result is
// a row holding NULL, not an empty result.
QString PdfServiceAbfragen::minimumAbfrage()
{
    return QStringLiteral("            SELECT MIN(stundenFaktor) AS Minimum\n"
                          "            FROM EntgeltTabelle\n"
                          "            WHERE gruppe = 'D'\n        ");
}

QString PdfServiceAbfragen::mehrdauerAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                             std::optional<double> minimumD,
                                             const ZeitraumBedingung& bedingungAb,
                                             const ZeitraumBedingung& bedingungBis,
                                             const QString& ohneAbgerechnete)
{
    // Infinity and NaN have no SQL number literal, so they are treated like a missing minimum. The
    // digits matter because the comparison is strict: with a minimum of 1.5, a text reading back
    // slightly lower would let services at exactly 1.5 through.
    const QString minimum =
        minimumD && std::isfinite(*minimumD) ? kuerzesteDezimalzahl(*minimumD) : QStringLiteral("NULL");
    // Grouping by start time gives one row per start, so group D services of this employer that
    // begin at the same millisecond appear as one.
    return QStringLiteral("  SELECT e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor, d.datum_von, "
                          "d.datum_bis\n") +
           DiensteEinerGemeinde::klausel(2, benutzerId, gemeindeId) +
           QStringLiteral("\n    AND e.gruppe = 'D'\n"
                          "    AND e.stundenFaktor > ") +
           minimum + QStringLiteral("\n    ") + bedingungen(bedingungAb, bedingungBis, ohneAbgerechnete) +
           QStringLiteral("\n  GROUP BY d.datum_von;\n        ");
}
