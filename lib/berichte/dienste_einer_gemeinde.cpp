/*
 * Builds the shared FROM and WHERE text by joining fixed lines with the two ids.
 */
#include "berichte/dienste_einer_gemeinde.h"

QString DiensteEinerGemeinde::klausel(int einzug, qint64 benutzerId, qint64 gemeindeId)
{
    const QString aussen(einzug, QLatin1Char(' '));
    // Ends one line and indents the next: with einzug 4, WHERE stands after four spaces and each
    // AND after six.
    const QString und = QLatin1Char('\n') + QString(einzug + 2, QLatin1Char(' ')) + QStringLiteral("AND ");
    return aussen + QStringLiteral("FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n") + aussen +
           QStringLiteral("WHERE b.benutzer_id = ") + QString::number(benutzerId) + und +
           QStringLiteral("d.gemeinde_id = ") + QString::number(gemeindeId) + und +
           QStringLiteral("+d.benutzer_id = b.benutzer_id") + und +
           QStringLiteral("d.entgelt_id = e.entgelt_id") + und +
           QStringLiteral("d.gemeinde_id = g.gemeinde_id");
}
