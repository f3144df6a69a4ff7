/*
 * Writes a double in fixed notation through std::to_chars, which without a precision picks the
 * fewest digits that still read back as the same value.
 */
#include "daten/dezimal_text.h"

#include <charconv>
#include <cmath>

QString kuerzesteDezimalzahl(double value)
{
    // Infinity and NaN give a null string.
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        value = 0.0;  // no "-0.0"
    char buffer[400]; // the longest fixed form of a double has 326 characters
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString::number(value, 'g', 17);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
