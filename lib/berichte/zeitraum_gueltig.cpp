/*
 * Orders two optional instants, but only when both are present and valid.
 */
#include "berichte/zeitraum_gueltig.h"

bool zeitraumGueltig(const std::optional<QDateTime>& start, const std::optional<QDateTime>& ende)
{
    if (!start || !ende || !start->isValid() || !ende->isValid())
        return true;
    return *start <= *ende;
}
