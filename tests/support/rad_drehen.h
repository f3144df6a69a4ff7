#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turns the mouse wheel over widget as a real mouse would: Qt passes an
// ignored wheel event on to the parent only when it came from the device, so
// the event is marked as such and handed to notify() directly, since
// sendEvent() would take the mark off again.
inline void dreheRad(QWidget* widget, int schritte = -1)
{
    const QPointF innen = QRectF(widget->rect()).center();
    QWheelEvent rad(innen, widget->mapToGlobal(innen), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&rad);
    QApplication::instance()->notify(widget, &rad);
}
