#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

// The interface of a part of a widget that is no widget itself (a day of
// the calendar, a month of a chart), as a screen reader meets it: a child
// of the widget's interface with no children of its own, whose texts are
// not set from outside. Valid while the widget lives.
class TeilZugang : public QAccessibleInterface {
public:
    explicit TeilZugang(QWidget* traeger)
        : m_traeger(traeger)
    {
    }

    bool isValid() const override { return !m_traeger.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QPointer<QWidget> m_traeger;
};
