#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"

#include <QList>
#include <QStringList>
#include <optional>

// What an export screen loads for the selected user, in the order it loads
// it: the user, the employers the user has services with, and whether the
// user has any service. The screen shows it and hands it to its report.
class APP_EXPORT ExportGrundlage {
public:
    ExportGrundlage() = default;
    ExportGrundlage(std::optional<Benutzer> benutzer, QList<BerichtGemeinde> gemeinden, bool hatDienste);

    // The user as loaded; none when the user is gone.
    const std::optional<Benutzer>& benutzer() const { return m_benutzer; }
    // The user a report is made for; throws Fehler when the user is gone.
    const Benutzer& berichtsBenutzer() const;
    // Its number (0 when the user is gone).
    qint64 berichtsBenutzerNr() const { return m_benutzer ? m_benutzer->benutzerId : 0; }
    const QList<BerichtGemeinde>& gemeinden() const { return m_gemeinden; }
    // The employers' names, in the order loaded.
    QStringList gemeindeNamen() const;
    // Their identifiers, in the same order.
    QList<qint64> gemeindeIds() const;
    int anzahlGemeinden() const { return int(m_gemeinden.size()); }
    bool hatDienste() const { return m_hatDienste; }

private:
    std::optional<Benutzer> m_benutzer;
    QList<BerichtGemeinde> m_gemeinden;
    bool m_hatDienste = false;
};
