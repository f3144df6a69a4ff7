/*
 * Both lookups go through m_traeger, so once the widget is gone they yield null.
 */
#include "bausteine/teil_zugang.h"

#include <QWindow>

QWindow* TeilZugang::window() const
{
    return m_traeger ? m_traeger->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TeilZugang::parent() const
{
    return QAccessible::queryAccessibleInterface(m_traeger);
}
