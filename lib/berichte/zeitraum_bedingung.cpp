/*
 * Turns an optional moment into an SQL condition on datum_von or datum_bis, written as epoch
 * milliseconds; a missing or invalid moment gives empty text and restricts nothing.
 */
#include "berichte/zeitraum_bedingung.h"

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
    return ZeitraumBedingung("AND datum_bis <= ", zeitpunkt);
}

// Each set bound brings its own AND, so the text can only follow an existing condition.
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
