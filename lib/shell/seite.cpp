/*
 * Links a screen to the navigator that holds it: opening, closing and messages are passed on to
 * it, and without a navigator they do nothing. A request to leave runs from zurueck() through
 * darfVerlassen() and schliessen() to pop(), which then calls wiederGezeigt() on the screen
 * beneath.
 */
#include "shell/seite.h"

#include "fehler/fehler.h"
#include "shell/navigator.h"
#include "shell/veraltete_daten.h"

#include <QTimer>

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
    // Does not ask darfVerlassen(); zurueck() does that.
    if (m_navigator)
        m_navigator->pop(this);
}

void Seite::_showSnackBar(const QString& message)
{
    if (istObersteSeite())
        m_navigator->zeigeNachricht(message);
}

void Seite::_showSnackBar(const QString& message, const MeldungsAktion& aktion)
{
    if (istObersteSeite())
        m_navigator->zeigeNachricht(message, QString(), aktion);
}

void Seite::zurueck()
{
    if (darfVerlassen())
        schliessen();
}

void Seite::zeigeFehler(const QString& was, const Fehler& fehler)
{
    const QString meldung = was + QStringLiteral("\n") + fehler.meldung();
    const QString detail = fehler.detail();
    // Captures copies of the texts, since it may run after the caller's Fehler is gone.
    const auto zeigen = [this, meldung, detail] {
        if (istObersteSeite())
            m_navigator->zeigeNachricht(meldung, detail);
    };
    if (istObersteSeite())
        zeigen();
    else
        QTimer::singleShot(0, this, zeigen);
}

void Seite::fuegeTitelAktionHinzu(QWidget* aktion)
{
    m_titelAktionen.append(aktion);
}

QList<QWidget*> Seite::titelAktionen() const
{
    QList<QWidget*> aktionen;
    for (const QPointer<QWidget>& aktion : m_titelAktionen)
        if (aktion)
            aktionen.append(aktion);
    return aktionen;
}

void Seite::zeigtDaten(Datenarten arten)
{
    // A second call replaces the kinds of data named before, it does not add to them.
    delete m_veraltet;
    m_veraltet = new VeralteteDaten(
        arten, [this] { return !istObersteSeite(); }, this);
}

void Seite::wiederGezeigt()
{
    if (!m_veraltet)
        return;
    if (const Datenarten veraltet = m_veraltet->nimm())
        ladeVeraltete(veraltet);
}
