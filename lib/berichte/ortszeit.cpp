#include "berichte/ortszeit.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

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
    const auto enthaelt = [millisekunden](const Spanne& s) {
        return s.von <= millisekunden && millisekunden < s.bis;
    };
    if (m_zuletzt < m_spannen.size() && enthaelt(m_spannen[m_zuletzt]))
        return m_spannen[m_zuletzt].abstand;
    // The first span that ends after the time: it holds the time, or the
    // time falls into the gap before it.
    auto stelle = std::upper_bound(m_spannen.begin(), m_spannen.end(), millisekunden,
                                   [](qint64 ms, const Spanne& s) { return ms < s.bis; });
    if (stelle == m_spannen.end() || !enthaelt(*stelle)) {
        // A zone with very many transitions over the times asked for
        // should not make the list long.
        if (m_spannen.size() >= 4096) {
            m_spannen.clear();
            stelle = m_spannen.end();
        }
        stelle = m_spannen.insert(stelle, lade(millisekunden));
    }
    m_zuletzt = size_t(stelle - m_spannen.begin());
    return stelle->abstand;
}

QDate Ortszeit::tag(qint64 millisekunden) const
{
    // Beyond ±300 000 years a stored time is no day of any calendar a report
    // prints: Qt could still name a day for some of them and not for others,
    // and ICU names another, so each document said something else. Every
    // report leaves such a date empty.
    if (millisekunden < -grenze || millisekunden > grenze)
        return {};
    const qint64 lokal = millisekunden + qint64(abstand(millisekunden)) * 1000;
    // Whole days, rounded towards the past also before 1970.
    const qint64 tage = lokal / msProTag - (lokal % msProTag < 0 ? 1 : 0);
    return QDate(1970, 1, 1).addDays(tage);
}

Ortszeit::Spanne Ortszeit::lade(qint64 millisekunden) const
{
    if (!m_zone.isValid()) {
        // No zone to ask: each time as the rest of the program converts it.
        return {millisekunden, millisekunden + 1,
                QDateTime::fromMSecsSinceEpoch(millisekunden).offsetFromUtc()};
    }
    const QDateTime zeit = utc(millisekunden);
    Spanne spanne{kleinste, groesste, m_zone.offsetFromUtc(zeit)};
    if (!m_zone.hasTransitions())
        return spanne;
    const QTimeZone::OffsetData davor = m_zone.previousTransition(zeit.addMSecs(1));
    const QTimeZone::OffsetData danach = m_zone.nextTransition(zeit);
    if (davor.atUtc.isValid())
        spanne.von = davor.atUtc.toMSecsSinceEpoch();
    if (danach.atUtc.isValid())
        spanne.bis = danach.atUtc.toMSecsSinceEpoch();
    // The span must hold the same offset from end to end; should the zone's
    // transitions say otherwise, this time alone is trusted.
    const bool stimmig =
        spanne.von <= millisekunden && millisekunden < spanne.bis &&
        (spanne.von == kleinste || m_zone.offsetFromUtc(utc(spanne.von)) == spanne.abstand) &&
        (spanne.bis == groesste || m_zone.offsetFromUtc(utc(spanne.bis - 1)) == spanne.abstand);
    if (!stimmig)
        return {millisekunden, millisekunden + 1, spanne.abstand};
    return spanne;
}
