#include "shell/eingabe_sperre.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

EingabeSperre::EingabeSperre(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
    // Should the check take long on a very large file, the pointer says why nothing answers.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

EingabeSperre::~EingabeSperre()
{
    QGuiApplication::restoreOverrideCursor();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EingabeSperre::eventFilter(QObject* ziel, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return QObject::eventFilter(ziel, ereignis);
    }
}
