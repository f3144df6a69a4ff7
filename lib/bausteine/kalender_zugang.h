#pragma once

#include <QAccessibleWidget>
#include <QDate>
#include <QHash>

class QCalendarWidget;
class QTableView;

// The day grid of a calendar as a screen reader meets it: each day named by
// weekday, day, month and year ("Sonntag, 16. März 2025"), not by its bare
// number, the weekday headers by their full names. A day keeps its entry
// when the month changes, so a reader hears every move as a new day.
class KalenderZugang : public QAccessibleWidget {
public:
    KalenderZugang(QTableView* tage, QCalendarWidget* kalender);
    ~KalenderZugang() override;

    // Gives the calendar's day grid this interface; before it is shown.
    static void einrichten(QCalendarWidget* kalender);
    // Tells readers the day the keyboard is on (after a move that Qt does
    // not report: to the same place of another month).
    static void tagMelden(QCalendarWidget* kalender);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The place of a cell among the children, as Qt's table view counts it.
    int stelle(int zeile, int spalte) const;
    QDate datumAn(int zeile, int spalte) const;
    QTableView* tage() const;
    QCalendarWidget* kalender() const { return m_kalender; }

private:
    QAccessibleInterface* eintrag(int zeile, int spalte) const;

    QCalendarWidget* m_kalender;
    mutable QHash<QDate, QAccessible::Id> m_tage;
    mutable QHash<int, QAccessible::Id> m_koepfe;
};
