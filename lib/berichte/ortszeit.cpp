#include "berichte/ortszeit.h"

#include <QDateTime>

namespace {

constexpr qint64 msProTag = 86400000;
constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
constexpr qint64 groesste = std::numeric_limits<qint64>::max();
constexpr qint64 grenze = 10'000'000'000'000'000;

QDateTime utc(qint64 millisekunden)
{
    return QDateTime::fromMSecsSinceEpoch(millisekunden, QTimeZone::utc());
}

} // namespace

Ortszeit::Ortszeit()
    : Ortszeit(QTimeZone::systemTimeZone())
{
}

Ortszeit::Ortszeit(const QTimeZone& zone)
    : m_zone(zone)
{
}

int Ortszeit::abstand(qint64 millisekunden) const
{
    if (millisekunden < m_von || millisekunden >= m_bis)
        lade(millisekunden);
    return m_abstand;
}

QDate Ortszeit::tag(qint64 millisekunden) const
{
    // Beyond ±300 000 years: as the rest of the program converts them.
    if (millisekunden < -grenze || millisekunden > grenze)
        return QDateTime::fromMSecsSinceEpoch(millisekunden).date();
    const qint64 lokal = millisekunden + qint64(abstand(millisekunden)) * 1000;
    // Whole days, rounded towards the past also before 1970.
    const qint64 tage = lokal / msProTag - (lokal % msProTag < 0 ? 1 : 0);
    return QDate(1970, 1, 1).addDays(tage);
}

void Ortszeit::lade(qint64 millisekunden) const
{
    if (!m_zone.isValid()) {
        // No zone to ask: each time as the rest of the program converts it.
        m_abstand = QDateTime::fromMSecsSinceEpoch(millisekunden).offsetFromUtc();
        m_von = millisekunden;
        m_bis = millisekunden + 1;
        return;
    }
    const QDateTime zeit = utc(millisekunden);
    m_abstand = m_zone.offsetFromUtc(zeit);
    m_von = kleinste;
    m_bis = groesste;
    if (!m_zone.hasTransitions())
        return;
    const QTimeZone::OffsetData davor = m_zone.previousTransition(zeit.addMSecs(1));
    const QTimeZone::OffsetData danach = m_zone.nextTransition(zeit);
    if (davor.atUtc.isValid())
        m_von = davor.atUtc.toMSecsSinceEpoch();
    if (danach.atUtc.isValid())
        m_bis = danach.atUtc.toMSecsSinceEpoch();
    // The span must hold the same offset from end to end; should the zone's
    // transitions say otherwise, this time alone is trusted.
    const bool stimmig = m_von <= millisekunden && millisekunden < m_bis &&
                         (m_von == kleinste || m_zone.offsetFromUtc(utc(m_von)) == m_abstand) &&
                         (m_bis == groesste || m_zone.offsetFromUtc(utc(m_bis - 1)) == m_abstand);
    if (!stimmig) {
        m_von = millisekunden;
        m_bis = millisekunden + 1;
    }
}
