#include "daten/zeitraum_bedingung.h"

ZeitraumBedingung::ZeitraumBedingung(const char* vergleich, const std::optional<QDateTime>& zeitpunkt)
    : m_vergleich(vergleich)
{
    if (zeitpunkt && zeitpunkt->isValid())
        m_millisekunden = zeitpunkt->toMSecsSinceEpoch();
}

ZeitraumBedingung ZeitraumBedingung::ab(const std::optional<QDateTime>& zeitpunkt)
{
    return ZeitraumBedingung("AND datum_von >= ", zeitpunkt);
}

ZeitraumBedingung ZeitraumBedingung::bis(const std::optional<QDateTime>& zeitpunkt)
{
    // By the start as well: a service that runs past the end of a period (New
    // Year's Eve 23:00 to 00:30) belongs to the period it starts in, and would
    // otherwise be paid in neither.
    return ZeitraumBedingung("AND datum_von <= ", zeitpunkt);
}

QString ZeitraumBedingung::beide(const ZeitraumBedingung& ab, const ZeitraumBedingung& bis)
{
    return ab.text() + QLatin1Char(' ') + bis.text();
}

QString ZeitraumBedingung::text() const
{
    if (!m_millisekunden)
        return {};
    return QLatin1String(m_vergleich) + QString::number(*m_millisekunden);
}
