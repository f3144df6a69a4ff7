#include "shell/fokus_zuerst.h"

#include "shell/anwendungs_filter.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

void FokusZuerst::einrichten()
{
    anwendungsFilter<FokusZuerst>();
}

bool FokusZuerst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
        return false;
    // The field's own handling, handed on below: reported already.
    if (watched == m_durchlassen)
        return false;
    if (m_gemeldet) {
        m_gemeldet = false;
        QMetaObject::invokeMethod(this, &FokusZuerst::zuletztMelden, Qt::QueuedConnection);
    }
    auto* zeile = qobject_cast<QLineEdit*>(watched);
    if (!zeile)
        return false;
    // Qt reports the focus as soon as this event is through; the field's own
    // handling follows in the next turn of the event loop.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    QPointer<QLineEdit> ziel(zeile);
    QMetaObject::invokeMethod(
        this,
        [this, ziel, grund] {
            if (!ziel || !ziel->hasFocus())
                return;
            m_durchlassen = ziel.data();
            QFocusEvent nachgereicht(QEvent::FocusIn, grund);
            QCoreApplication::sendEvent(ziel, &nachgereicht);
            m_durchlassen = nullptr;
        },
        Qt::QueuedConnection);
    return true;
}

void FokusZuerst::zuletztMelden()
{
    m_gemeldet = true;
    if (QWidget* fokus = QApplication::focusWidget()) {
        QAccessibleEvent ereignis(fokus, QAccessible::Focus);
        QAccessible::updateAccessibility(&ereignis);
    }
}
