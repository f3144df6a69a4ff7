#pragma once

#include "app_global.h"

#include <QString>

// The worksheet name an employer's block goes to.
class APP_EXPORT Blattname {
public:
    // Every character other than a–z, A–Z, 0–9, space, ".", ",", "!", "ß", "ö",
    // "ä", "ü" becomes a space; the result is cut to the 31 characters a sheet
    // name may have. A name left empty or blank becomes "Dienstgeber <id>".
    static QString fuerGemeinde(const QString& name, qint64 gemeindeId);
    // The replacement alone, neither cut nor checked for blanks.
    static QString ersetzt(const QString& name);

    static constexpr int maximaleLaenge = 31;
};
