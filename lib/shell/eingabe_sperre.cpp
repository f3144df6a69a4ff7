#include "shell/eingabe_sperre.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

EingabeSperre::EingabeSperre(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
    // Should the check take long on a very large file, the pointer says why nothing answers yet.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    m_cursorGesetzt = true;
}

EingabeSperre::~EingabeSperre()
{
    cursorZurueck();
    QCoreApplication::instance()->removeEventFilter(this);
}

void EingabeSperre::cursorZurueck()
{
    if (m_cursorGesetzt) {
        m_cursorGesetzt = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void EingabeSperre::freigeben()
{
    if (!m_halten)
        return;
    m_halten = false;
    cursorZurueck();
    planen();
}

void EingabeSperre::planen()
{
    if (m_naechstesGeplant)
        return;
    m_naechstesGeplant = true;
    QMetaObject::invokeMethod(this, &EingabeSperre::naechstes, Qt::QueuedConnection);
}

void EingabeSperre::halte(QObject* ziel, QEvent* ereignis, bool anFokus)
{
    Gehalten g;
    g.ziel = ziel;
    g.ereignis.reset(ereignis->clone());
    g.anFokus = anFokus;
    m_schlange.push_back(std::move(g));
    if (!m_halten)
        planen();
}

namespace {

QWindow* fensterVon(QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

} // namespace

QObject* EingabeSperre::tastenZiel(QObject* getipptIn)
{
    // A dialog or a popup opened by an earlier key takes the keys typed after
    // it, as it would have had they come later; else the window they were typed in.
    if (QWindow* modal = fensterVon(QApplication::activeModalWidget()))
        return modal;
    if (QWindow* popup = fensterVon(QApplication::activePopupWidget()))
        return popup;
    if (getipptIn)
        return getipptIn;
    return QGuiApplication::focusWindow();
}

void EingabeSperre::naechstes()
{
    m_naechstesGeplant = false;
    if (m_schlange.empty()) {
        emit abgearbeitet();
        deleteLater();
        return;
    }
    Gehalten g = std::move(m_schlange.front());
    m_schlange.pop_front();
    QObject* ziel = g.ziel;
    if (g.anFokus)
        ziel = g.ereignis->type() == QEvent::InputMethod ? QGuiApplication::focusObject() : tastenZiel(ziel);
    // Planned before the event goes: should it open a dialog of its own event
    // loop, the keys behind it still reach that dialog in their turn.
    planen();
    if (!ziel)
        return;
    QPointer<EingabeSperre> selbst(this);
    ++m_weitergabe;
    QCoreApplication::sendEvent(ziel, g.ereignis.get());
    if (selbst)
        --m_weitergabe;
}

bool EingabeSperre::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (!haelt())
        return QObject::eventFilter(ziel, ereignis);
    // What the user does arrives spontaneously; what a held event sets off
    // when it is handed on (sent, not spontaneous) passes.
    const bool vomBenutzer = ereignis->spontaneous();
    switch (ereignis->type()) {
    case QEvent::ShortcutOverride:
        if (!vomBenutzer && m_weitergabe > 0)
            break;
        // Claimed for the widget, so no shortcut acts out of turn: the key
        // comes as a key press, waits, and tries its shortcut when handed on.
        ereignis->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!vomBenutzer)
            break;
        halte(ziel, ereignis, ziel->isWindowType());
        return true;
    case QEvent::MouseMove:
        // Hovering alone changes nothing; a move between a held press and its release waits with them.
        if (!vomBenutzer || !ziel->isWindowType() ||
            (m_schlange.empty() && static_cast<QMouseEvent*>(ereignis)->buttons() == Qt::NoButton))
            break;
        halte(ziel, ereignis, false);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Sent straight to a widget (not by the window system): waits as if it
        // had come to its window, which gives the focus when it is handed on.
        if (vomBenutzer && ziel->isWidgetType() && m_weitergabe == 0) {
            auto* widget = static_cast<QWidget*>(ziel);
            if (QWindow* fenster = fensterVon(widget)) {
                const auto* maus = static_cast<QMouseEvent*>(ereignis);
                const QPointF imFenster = widget->mapTo(widget->window(), maus->position());
                QMouseEvent umgesetzt(maus->type(), imFenster, imFenster, maus->globalPosition(),
                                      maus->button(), maus->buttons(), maus->modifiers(),
                                      maus->pointingDevice());
                halte(fenster, &umgesetzt, false);
                return true;
            }
        }
        [[fallthrough]];
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Taken where the window system delivers them; the window finds the widget when handed on.
        if (!vomBenutzer || !ziel->isWindowType())
            break;
        halte(ziel, ereignis, false);
        return true;
    case QEvent::InputMethod:
        if (m_weitergabe > 0)
            break;
        halte(ziel, ereignis, true);
        return true;
    case QEvent::Drop:
        // A drop cannot wait: its data belongs to the drag.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(ziel, ereignis);
}
