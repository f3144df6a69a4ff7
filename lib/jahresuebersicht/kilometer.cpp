#include "jahresuebersicht/kilometer.h"

#include <cmath>

Kilometer Kilometer::lies(QStringView text)
{
    QStringView rest = text.trimmed();
    if (rest.endsWith(QLatin1String("km"), Qt::CaseInsensitive))
        rest = rest.chopped(2).trimmed();
    if (rest.isEmpty())
        return {0.0, text.trimmed().size() > 0};
    // Digits, at most one decimal mark, and a digit on at least one side of it.
    int marken = 0;
    int ziffern = 0;
    for (QChar c : rest) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            ++marken;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++ziffern;
        else
            return {0.0, true};
    }
    if (marken > 1 || ziffern == 0)
        return {0.0, true};
    if (ziffern <= 15) {
        // Whole digits and the power of ten are exact doubles, so their
        // quotient is the correctly rounded number, as strtod gives it,
        // without a copy of the text for every service.
        qint64 zahl = 0;
        qint64 teiler = 1;
        bool nachKomma = false;
        for (QChar c : rest) {
            if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
                nachKomma = true;
                continue;
            }
            zahl = zahl * 10 + (c.unicode() - '0');
            if (nachKomma)
                teiler *= 10;
        }
        return {double(zahl) / double(teiler), false};
    }
    QString punkt = rest.toString();
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = punkt.toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        return {0.0, true};
    return {wert, false};
}

Kilometer Kilometer::lies(const std::optional<QString>& text)
{
    return text ? lies(QStringView(*text)) : Kilometer{};
}
