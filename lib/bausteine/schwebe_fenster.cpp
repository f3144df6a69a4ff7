#include "bausteine/schwebe_fenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

SchwebeFenster::SchwebeFenster(QWidget* anker)
    : QFrame(anker, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_anker(anker)
{
    // A tool-tip window is never activated: the keyboard stays where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void SchwebeFenster::zeigeBei(QPoint ziel)
{
    if (const QScreen* screen = m_anker ? m_anker->screen() : this->screen()) {
        const QRect frei = screen->availableGeometry();
        ziel.setX(qBound(frei.left(), ziel.x(), qMax(frei.left(), frei.right() - width())));
        ziel.setY(qBound(frei.top(), ziel.y(), qMax(frei.top(), frei.bottom() - height())));
    }
    move(ziel);
    show();
}

void SchwebeFenster::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_fenster = m_anker ? m_anker->window() : nullptr;
    // What closes it can happen anywhere in the program.
    qApp->installEventFilter(this);
}

void SchwebeFenster::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
    emit geschlossen();
}

bool SchwebeFenster::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
        auto* ziel = qobject_cast<QWidget*>(watched);
        if (!ziel || ziel->window() == this)
            break;
        if (m_anker && (ziel == m_anker || m_anker->isAncestorOf(ziel)))
            break;
        close();
        break;
    }
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowDeactivate:
        if (watched == m_fenster || (event->type() == QEvent::Hide && watched == m_anker))
            close();
        break;
    case QEvent::ApplicationDeactivate:
        close();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return beiTaste(event);
    default:
        break;
    }
    return false;
}

bool SchwebeFenster::beiTaste(QEvent* event)
{
    auto* taste = static_cast<QKeyEvent*>(event);
    if (!isVisible() || !schliesstBei(*taste))
        return false;
    switch (taste->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        break;
    }
    const bool escape = taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier;
    if (escape) {
        // Escape belongs to this window while it is open: asked first whether
        // it is a shortcut, the answer is no; then its press closes the window
        // and goes no further.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            close();
        return true;
    }
    // Any other key closes it at its first sign, the question whether it is
    // a shortcut (a shortcut's key never arrives as a press), and goes on.
    close();
    return false;
}
