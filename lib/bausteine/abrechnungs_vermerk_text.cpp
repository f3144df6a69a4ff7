/*
 * Writes a service's two optional submission times as one German phrase, with a single date when
 * both fall on the same local day.
 */
#include "bausteine/abrechnungs_vermerk_text.h"

#include "bausteine/datum_text.h"

#include <QDateTime>

namespace {

// Local time decides the day: 23:30 UTC on 5 January already counts as 6 January in Berlin.
QDate tag(qint64 millisekunden)
{
    return QDateTime::fromMSecsSinceEpoch(millisekunden).toLocalTime().date();
}

QString tagText(const QDate& datum)
{
    return DatumText::skeleton(datum, QStringLiteral("yMMMMd"));
}

} // namespace

QString AbrechnungsVermerkText::fuer(const AbrechnungsVermerk& vermerk)
{
    if (!vermerk.abgerechnet())
        return {};
    const QString anfang = QStringLiteral("abgerechnet am ");
    if (vermerk.pdf && vermerk.excel) {
        const QDate pdf = tag(*vermerk.pdf);
        const QDate excel = tag(*vermerk.excel);
        if (pdf == excel)
            return anfang + tagText(pdf) + QStringLiteral(" (PDF, Excel)");
        return anfang + tagText(pdf) + QStringLiteral(" (PDF), ") + tagText(excel) +
               QStringLiteral(" (Excel)");
    }
    if (vermerk.pdf)
        return anfang + tagText(tag(*vermerk.pdf)) + QStringLiteral(" (PDF)");
    // Counts on abgerechnet() being false when neither time is set.
    return anfang + tagText(tag(*vermerk.excel)) + QStringLiteral(" (Excel)");
}
