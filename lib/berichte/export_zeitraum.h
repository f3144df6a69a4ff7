#pragma once

#include "app_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The period of an export: its two bounds, each optional (local date-times,
// both tested against a service's start), the choices that set a whole
// month, quarter or year, and the texts that name a period.
struct APP_EXPORT ExportZeitraum {
    std::optional<QDateTime> ab;
    std::optional<QDateTime> bis;

    enum class Wahl { LetzterMonat, DieserMonat, LetztesQuartal, LetztesJahr };

    // From the first moment of the first day to the last moment of the last
    // day, counted from heute: "Letzter Monat" on 4 January 2027 is December 2026.
    static ExportZeitraum fuer(Wahl wahl, const QDate& heute);
    static ExportZeitraum monat(int jahr, int monat);

    // The calendar month both bounds lie in, as its first day; none when the
    // period is open on a side or spans months.
    std::optional<QDate> einMonat() const;

    // A file name's period: "2026-12" for a whole month, "2026-Q4" for a
    // whole quarter, "2026" for a whole year, "2026-11-15 bis 2026-12-20"
    // for any other, "ab …" or "bis …" with one bound, "" with none.
    QString dateiText() const;

    bool operator==(const ExportZeitraum&) const = default;
};
