#include "shell/navigator.h"

#include "bausteine/message_bar.h"
#include "shell/routes.h"
#include "shell/seite.h"
#include "shell/title_bar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

Navigator::Navigator(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
    , m_messageBar(new MessageBar(this))
{
    setObjectName(QStringLiteral("navigator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

Navigator::~Navigator() = default;

Seite* Navigator::push(const QString& route)
{
    const RouteEintrag* eintrag = Routes::finde(route);
    if (!eintrag) {
        qWarning("unknown route %s", qPrintable(route));
        return nullptr;
    }
    Seite* seite = eintrag->erzeuge();
    seite->setRoute(route);
    seite->setNavigator(this);
    if (!eintrag->titel.isEmpty())
        seite->setTitel(eintrag->titel);

    m_seiten.append(seite);
    QWidget* rahmen = rahmeFuer(seite);
    m_stack->addWidget(rahmen);
    m_stack->setCurrentWidget(rahmen);
    m_messageBar->verbergen();
    seite->setFocus();
    emit obersteSeiteGeaendert(seite);
    return seite;
}

void Navigator::pop(Seite* seite)
{
    const int index = int(m_seiten.indexOf(seite));
    if (index <= 0)
        return; // the home screen stays at the bottom
    while (m_seiten.size() > index) {
        Seite* oben = m_seiten.takeLast();
        const QString route = oben->route();
        QWidget* rahmen = oben->parentWidget();
        m_stack->removeWidget(rahmen);
        rahmen->hide();
        rahmen->deleteLater();
        Seite* darunter = m_seiten.last();
        m_stack->setCurrentWidget(darunter->parentWidget());
        m_messageBar->verbergen();
        darunter->setFocus();
        darunter->routeGeschlossen(route);
    }
    emit obersteSeiteGeaendert(oberste());
}

Seite* Navigator::oberste() const
{
    return m_seiten.isEmpty() ? nullptr : m_seiten.last();
}

void Navigator::zeigeNachricht(const QString& message)
{
    m_messageBar->zeige(message);
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_messageBar->anordnen();
}

QWidget* Navigator::rahmeFuer(Seite* seite)
{
    auto* rahmen = new QWidget;
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (seite->zeigtTitelleiste()) {
        auto* leiste = new TitleBar(seite->titel(), m_seiten.size() > 1, rahmen);
        connect(seite, &Seite::titelGeaendert, leiste, &TitleBar::setTitel);
        connect(leiste, &TitleBar::zurueck, seite, &Seite::schliessen);
        layout->addWidget(leiste);
    }
    layout->addWidget(seite, 1);
    return rahmen;
}
