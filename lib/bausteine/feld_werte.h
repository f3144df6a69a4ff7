#pragma once

#include "app_global.h"

#include <QString>
#include <optional>

// Conversions between what a master-data form field shows and what its column
// stores. An empty field stores NULL in the number and date columns.
class APP_EXPORT FeldWerte {
public:
    // "dd.mm.yyyy" as the integer yyyymmdd; none (stored as NULL) when the field is empty.
    static std::optional<qint64> datum(const QString& feldText);
    // Digits as an integer; none when empty.
    static std::optional<qint64> ganzzahl(const QString& feldText);
    // A decimal number with "." as separator; none when empty.
    static std::optional<double> kommazahl(const QString& feldText);

    // A decimal number typed with "," or "." as separator (blanks around
    // it allowed); none when empty or no plain decimal number.
    static std::optional<double> dezimal(const QString& feldText);

    // A plain decimal number: digits with at most one "." and at least one
    // digit, finite. Exponents, signs, "inf" and "nan" are not numbers here.
    static std::optional<double> alsKommazahl(const QString& text);

    // A stored number as its decimal text with a point, the way the lists and
    // forms show it: 19.2, 25.0, 3.0, 1.5; none as sonst, the text another
    // program may have stored instead.
    static QString zahlText(std::optional<double> wert, const QString& sonst = {});
};
