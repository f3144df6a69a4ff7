#include "screens/dienste/wo_datum_zeit.h"

#include "bausteine/datum_text.h"

#include <QDateTime>

namespace {

// The widest span a date-time of the original data may take: 100 000 000
// days either side of 1970. Beyond it a stored number is no date at all.
constexpr qint64 groessterBetrag = 8'640'000'000'000'000LL;

} // namespace

std::optional<QDateTime> alsOrtszeit(qint64 millisekunden)
{
    if (millisekunden > groessterBetrag || millisekunden < -groessterBetrag)
        return std::nullopt;
    const QDateTime zeitpunkt = QDateTime::fromMSecsSinceEpoch(millisekunden).toLocalTime();
    return zeitpunkt.isValid() ? std::optional<QDateTime>(zeitpunkt) : std::nullopt;
}

QString convertIntToWoDateTime(qint64 millisekunden)
{
    const std::optional<QDateTime> zeitpunkt = alsOrtszeit(millisekunden);
    if (!zeitpunkt)
        return {};
    const QString datum = DatumText::skeleton(*zeitpunkt, QStringLiteral("yMMMEd"));
    if (datum.isEmpty())
        return {};
    return datum + u' ' + zeitpunkt->time().toString(QStringLiteral("HH:mm"));
}
