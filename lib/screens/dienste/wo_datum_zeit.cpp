#include "screens/dienste/wo_datum_zeit.h"

#include "bausteine/datum_text.h"

#include <QDateTime>

namespace {

// The widest span a date-time of the original data may take: 100 000 000
// days either side of 1970. Beyond it a stored number is no date at all.
constexpr qint64 groessterBetrag = 8'640'000'000'000'000LL;

} // namespace

QString convertIntToWoDateTime(qint64 millisekunden)
{
    if (millisekunden > groessterBetrag || millisekunden < -groessterBetrag)
        return {};
    const QDateTime zeitpunkt = QDateTime::fromMSecsSinceEpoch(millisekunden).toLocalTime();
    if (!zeitpunkt.isValid())
        return {};
    const QString datum = DatumText::skeleton(zeitpunkt, QStringLiteral("yMMMEd"));
    if (datum.isEmpty())
        return {};
    return datum + u' ' + zeitpunkt.time().toString(QStringLiteral("HH:mm"));
}
