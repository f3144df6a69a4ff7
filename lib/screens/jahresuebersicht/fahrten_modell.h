#pragma once

#include "app_global.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QAbstractTableModel>
#include <QColor>
#include <memory>

// Every trip of the year, oldest first: date, employer, kind of service and
// km. A km text that is no number shows as typed, marked, and counts 0.
class APP_EXPORT FahrtenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // Fahrtkosten: the view hides it while no employer has a km rate.
    enum Spalte { Datum, Dienstgeber, Art, Kilometer, Fahrtkosten, Spalten };

    explicit FahrtenModell(QObject* parent = nullptr);
    // The overview's trips are shared, not copied: a year may hold many.
    void setUebersicht(std::shared_ptr<const JahresUebersicht> u);
    // The colour of a marked km text, readable on the view's base.
    void setWarnFarbe(const QColor& farbe) { m_warnFarbe = farbe; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const JahresUebersicht> m_u;
    QColor m_warnFarbe{0xb0, 0x30, 0x20};
};
