#pragma once

#include <QAccessibleWidget>
#include <QList>

class MonatsDiagramm;

// The month chart as a screen reader meets it: a list of the twelve months,
// each an entry with its sums, the one the keyboard is on focused.
class MonatsZugang : public QAccessibleWidget {
public:
    explicit MonatsZugang(MonatsDiagramm* diagramm);
    ~MonatsZugang() override;

    static QAccessibleInterface* erzeuge(QWidget* diagramm);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    MonatsDiagramm* diagramm() const;
    mutable QList<QAccessible::Id> m_monate;
};
