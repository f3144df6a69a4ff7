#include "bausteine/rad_sperre.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

RadSperre::RadSperre(QWidget* widget)
    : QObject(widget)
{
    setObjectName(QStringLiteral("radSperre"));
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
}

void RadSperre::schuetze(QWidget* widget)
{
    if (widget && !istGeschuetzt(widget))
        new RadSperre(widget);
}

void RadSperre::schuetzeAlleUnter(QWidget* wurzel)
{
    if (!wurzel)
        return;
    for (QComboBox* auswahl : wurzel->findChildren<QComboBox*>())
        schuetze(auswahl);
    for (QAbstractSpinBox* zahl : wurzel->findChildren<QAbstractSpinBox*>())
        schuetze(zahl);
}

bool RadSperre::istGeschuetzt(const QWidget* widget)
{
    return widget && widget->findChild<RadSperre*>(QString(), Qt::FindDirectChildrenOnly);
}

bool RadSperre::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* fokus = QApplication::focusWidget();
    // An editable drop-down or a spin box has its focus in the line edit inside it.
    if (fokus && (fokus == widget || widget->isAncestorOf(fokus)))
        return false;
    // Filtered and not accepted: Qt hands the event on to the parent widget,
    // with the position mapped to it.
    event->ignore();
    return true;
}
