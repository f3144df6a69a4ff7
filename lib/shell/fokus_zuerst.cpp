#include "shell/fokus_zuerst.h"

#include "bausteine/anwendungs_filter.h"
#include "bausteine/zugang.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

QAccessible::UpdateHandler g_weiter = nullptr;

void weiterreichen(QAccessibleEvent* ereignis)
{
    // Qt hands the event on to the desktop's bridge itself while no handler
    // is installed; a table has taken its model change before any handler.
    if (ereignis->type() == QAccessible::TableModelChanged)
        return;
    if (ereignis->type() == QAccessible::TextCaretMoved)
        if (auto* widget = qobject_cast<QWidget*>(ereignis->object()))
            if (!widget->hasFocus())
                return;
    if (g_weiter) {
        g_weiter(ereignis);
    } else {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(ereignis);
        QAccessible::installUpdateHandler(weiterreichen);
    }
    if (ereignis->type() == QAccessible::Focus)
        Zugang::fokusGemeldet();
}

} // namespace

void FokusZuerst::einrichten()
{
    static const bool eingerichtet = [] {
        g_weiter = QAccessible::installUpdateHandler(weiterreichen);
        return true;
    }();
    Q_UNUSED(eingerichtet);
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
