#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "datenbank/result_row.h"

#include <QStringList>
#include <optional>

// What an export screen loads for the selected user, in the order it loads
// it: the user, the employers the user has services with, and the first of
// the user's services. The screen sees typed values only; the report takes
// the rows as its statements gave them.
class APP_EXPORT ExportGrundlage {
public:
    ExportGrundlage() = default;
    ExportGrundlage(ResultRows benutzer, ResultRows gemeinden, ResultRows dienste);

    // The user as loaded; none when the user is gone.
    std::optional<Benutzer> benutzer() const;
    // The employers' names, one per employer row, in the order loaded.
    QStringList gemeindeNamen() const;
    // Their identifiers, in the same order.
    QList<qint64> gemeindeIds() const;
    int anzahlGemeinden() const { return int(m_gemeinden.size()); }
    bool hatDienste() const { return !m_dienste.isEmpty(); }

    const ResultRows& benutzerZeilen() const { return m_benutzer; }
    const ResultRows& gemeindeZeilen() const { return m_gemeinden; }
    const ResultRows& dienstZeilen() const { return m_dienste; }

private:
    ResultRows m_benutzer;
    ResultRows m_gemeinden;
    ResultRows m_dienste;
};
