#pragma once

#include "app_global.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

// The table employer × month: a line per employer and month with services,
// a "Summe" line per employer and one "Gesamt" line.
class APP_EXPORT MonatsModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // Fahrtkosten: the view hides it while no employer has a km rate.
    enum Spalte { Dienstgeber, Monat, Dienste, Stunden, Verguetung, Kilometer, Fahrtkosten, Spalten };
    enum class Art { Monat, Summe, Gesamt };
    // The value a column sorts by: numbers as numbers.
    static constexpr int SortierRolle = Qt::UserRole + 1;

    explicit MonatsModell(QObject* parent = nullptr);
    void setUebersicht(const JahresUebersicht& u);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    Art art(int zeile) const { return m_zeilen[zeile].art; }
    // The employer's place in the overview; -1 for "Gesamt".
    int gruppe(int zeile) const { return m_zeilen[zeile].gruppe; }
    // The row of the group's "Summe" line.
    int summenZeile(int gruppe) const { return m_summen.value(gruppe, -1); }

private:
    struct Zeile {
        Art art;
        int gruppe;
        int monat; // 1–12 for a month's line
        JahresUebersicht::Werte werte;
    };
    QVariant wert(const Zeile& z, int spalte, bool anzeigen) const;

    JahresUebersicht m_u;
    QList<Zeile> m_zeilen;
    QList<int> m_summen;
};

// Sorts within each employer and the employers by their sums, while every
// employer's "Summe" stays below its months and "Gesamt" stays last.
class APP_EXPORT MonatsSortierung : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
};
