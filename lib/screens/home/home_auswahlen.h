#pragma once

#include "app_global.h"
#include "daten/drop_down_benutzer.h"
#include "daten/drop_down_entgelte.h"
#include "daten/drop_down_gemeinde.h"

#include <QList>
#include <optional>

// The three lists the entry form chooses from, as their last loads found
// them, and what each preselects: the last row marked default, else the first
// row, else nothing. Loading and "Zurücksetzen" both go by these rules, so a
// file that holds two defaults preselects the same row either way.
class APP_EXPORT HomeAuswahlen {
public:
    // Each replaces its list from the database; on a failure (Fehler) the
    // list stays as it was.
    void ladeBenutzer(const QString& datenbank);
    void ladeGemeinden(const QString& datenbank);
    void ladeEntgelte(const QString& datenbank);

    const QList<DropDownBenutzer>& benutzer() const { return m_benutzer; }
    const QList<DropDownGemeinde>& gemeinden() const { return m_gemeinden; }
    const QList<DropDownEntgelte>& entgelte() const { return m_entgelte; }

    std::optional<qint64> vorauswahlBenutzer() const { return vorauswahl(m_benutzer); }
    std::optional<qint64> vorauswahlGemeinde() const { return vorauswahl(m_gemeinden); }
    std::optional<qint64> vorauswahlEntgelt() const { return vorauswahl(m_entgelte); }
    // The preselected employer, whose kilometres and remark a new service
    // starts with; none while there is no employer.
    std::optional<DropDownGemeinde> vorbelegung() const;

    // Every list holds a row: only then can the form be put back to its defaults.
    bool vollstaendig() const;

    static std::optional<qint64> vorauswahl(const QList<DropDownBenutzer>& benutzer);
    static std::optional<qint64> vorauswahl(const QList<DropDownGemeinde>& gemeinden);
    static std::optional<qint64> vorauswahl(const QList<DropDownEntgelte>& entgelte);

private:
    QList<DropDownBenutzer> m_benutzer;
    QList<DropDownGemeinde> m_gemeinden;
    QList<DropDownEntgelte> m_entgelte;
};
