#include "shell/seite.h"

#include "shell/navigator.h"

Seite::Seite(QWidget* parent)
    : QWidget(parent)
{
}

void Seite::setTitel(const QString& titel)
{
    m_titel = titel;
    emit titelGeaendert(titel);
}

void Seite::setNavigator(Navigator* navigator)
{
    m_navigator = navigator;
}

Navigator* Seite::navigator() const
{
    return m_navigator;
}

bool Seite::istObersteSeite() const
{
    return m_navigator && m_navigator->oberste() == this;
}

Seite* Seite::oeffneRoute(const QString& route)
{
    return m_navigator ? m_navigator->push(route) : nullptr;
}

void Seite::schliessen()
{
    if (m_navigator)
        m_navigator->pop(this);
}

void Seite::_showSnackBar(const QString& message)
{
    if (istObersteSeite())
        m_navigator->zeigeNachricht(message);
}
