#include "pdf_ostelbing_export/pdf_service_abfragen.h"

#include "pdf_ostelbing_export/dezimal_text.h"

#include <cmath>

QString PdfServiceAbfragen::anzahlAbfrage(qint64 benutzerId, qint64 gemeindeId, const QString& bedingungAb,
                                          const QString& bedingungBis)
{
    return QStringLiteral("            SELECT COUNT(d.entgelt_id) AS AnzABCDid, e.gruppe, g.name\n\n"
                          "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                          "            WHERE b.benutzer_id = ") +
           QString::number(benutzerId) + QStringLiteral("\n              AND d.gemeinde_id = ") +
           QString::number(gemeindeId) +
           QStringLiteral("\n              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id ") +
           bedingungAb + QStringLiteral(" ") + bedingungBis +
           QStringLiteral("\n            GROUP BY e.gruppe;\n        ");
}

QString PdfServiceAbfragen::minimumAbfrage()
{
    return QStringLiteral("            SELECT MIN(stundenFaktor) AS Minimum\n"
                          "            FROM EntgeltTabelle\n"
                          "            WHERE gruppe = 'D'\n        ");
}

QString PdfServiceAbfragen::mehrdauerAbfrage(qint64 benutzerId, qint64 gemeindeId,
                                             std::optional<double> minimumD, const QString& bedingungAb,
                                             const QString& bedingungBis)
{
    const QString minimum =
        minimumD && std::isfinite(*minimumD) ? kuerzesteDezimalzahl(*minimumD) : QStringLiteral("NULL");
    return QStringLiteral("  SELECT e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor, d.datum_von, "
                          "d.datum_bis\n"
                          "  FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                          "  WHERE b.benutzer_id = ") +
           QString::number(benutzerId) + QStringLiteral("\n    AND d.gemeinde_id = ") +
           QString::number(gemeindeId) +
           QStringLiteral("\n    AND d.benutzer_id = b.benutzer_id\n"
                          "    AND d.entgelt_id = e.entgelt_id\n"
                          "    AND d.gemeinde_id = g.gemeinde_id\n"
                          "    AND e.gruppe = 'D'\n"
                          "    AND e.stundenFaktor > ") +
           minimum + QStringLiteral("\n    ") + bedingungAb + QStringLiteral(" ") + bedingungBis +
           QStringLiteral("\n  GROUP BY d.datum_von;\n        ");
}
