#pragma once

#include "app_global.h"

#include <QDateTime>
#include <QString>
#include <optional>

// One bound of the export period as the report statements need it: either
// nothing ("") or "AND datum_von >= …" / "AND datum_von <= …" with the bound in
// milliseconds. Both bounds test the start: a service belongs to the period
// in which it starts, wherever it ends. Only that integer ever reaches the statement text, so no
// caller can slip other SQL into a report query.
class APP_EXPORT ZeitraumBedingung {
public:
    ZeitraumBedingung() = default;

    // The start bound: services that start before it are left out.
    static ZeitraumBedingung ab(const std::optional<QDateTime>& zeitpunkt);
    // The end bound: services that start after it are left out.
    static ZeitraumBedingung bis(const std::optional<QDateTime>& zeitpunkt);

    // Both bounds as the statements join them: the two texts with one space between.
    static QString beide(const ZeitraumBedingung& ab, const ZeitraumBedingung& bis);

    QString text() const;
    std::optional<qint64> millisekunden() const { return m_millisekunden; }

private:
    ZeitraumBedingung(const char* vergleich, const std::optional<QDateTime>& zeitpunkt);

    const char* m_vergleich = "";
    std::optional<qint64> m_millisekunden;
};
