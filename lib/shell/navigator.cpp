/*
 * Keeps the open screens in m_seiten, bottom first, and shows each inside a frame widget held by
 * the QStackedWidget. push() and ersetzeBasis() build a screen from the route table and show it
 * through zeigeOben(); pop() removes screens from the top and tells each one it uncovers. List and
 * stacked widget must change together, and a screen must stay a direct child of its frame, because
 * removal finds the frame through parentWidget().
 */
#include "shell/navigator.h"

#include "bausteine/zugang.h"
#include "shell/frage_hat_die_tasten.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
#include "shell/seite.h"
#include "shell/title_bar.h"

#include <QStackedWidget>
#include <QTimer>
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
    m_messageBar->installEventFilter(this);
    FrageHatDieTasten::einrichten();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // While a message shows, the screens end above it: it floats over no
    // field (on a low window, a 1080-line screen at 200 %, it would cover
    // "Speichern" or the remark). What does not fit then scrolls.
    if (watched == m_messageBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                                    event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const QRect balken = m_messageBar->geometry();
        // The gap below the bar; QRect::bottom() is the last row inside it, hence the 1. In a
        // height of 800 a bar at 740, 50 high, ends in row 789 and leaves 10. The margin becomes
        // 800 - 740 + 10 = 70: the bar, the gap under it and the same gap above it.
        const int unten = height() - 1 - balken.bottom();
        layout()->setContentsMargins(0, 0, 0,
                                     m_messageBar->isVisible() ? height() - balken.top() + unten : 0);
    }
    return QWidget::eventFilter(watched, event);
}

Navigator::~Navigator() = default;

int Navigator::meldungsHoehe() const
{
    return layout()->contentsMargins().bottom();
}

Seite* Navigator::erzeuge(const QString& route)
{
    const RouteEintrag* eintrag = RoutenRegister::finde(route);
    if (!eintrag) {
        qWarning("unknown route %s", qPrintable(route));
        return nullptr;
    }
    Seite* seite = eintrag->erzeuge();
    seite->setRoute(route);
    seite->setNavigator(this);
    // An entry without a title leaves the one the screen may have set while it was built.
    if (!eintrag->titel.isEmpty())
        seite->setTitel(eintrag->titel);
    return seite;
}

Seite* Navigator::push(const QString& route)
{
    Seite* seite = erzeuge(route);
    if (seite)
        zeigeOben(seite);
    return seite;
}

Seite* Navigator::ersetzeBasis(const QString& route)
{
    // Built before anything is removed, so an unknown route leaves the open screens untouched.
    Seite* seite = erzeuge(route);
    if (!seite)
        return nullptr;
    // Emptying the list first makes the new screen count as the bottom one when rahmeFuer() looks
    // at the size.
    const QList<Seite*> alte = m_seiten;
    m_seiten.clear();
    for (Seite* alt : alte) {
        QWidget* rahmen = alt->parentWidget();
        m_stack->removeWidget(rahmen);
        rahmen->hide();
        // The old screen may be the one whose signal is running now.
        Zugang::entfernenWennGehoert(rahmen);
    }
    zeigeOben(seite);
    return seite;
}

void Navigator::zeigeOben(Seite* seite)
{
    // Must come before rahmeFuer(), which reads the size of the list to tell whether another
    // screen lies beneath.
    m_seiten.append(seite);
    QWidget* rahmen = rahmeFuer(seite);
    m_stack->addWidget(rahmen);
    m_stack->setCurrentWidget(rahmen);
    // A message belongs to the screen it was shown over, so every change of screen hides it; a
    // caller with something to report does so after this.
    m_messageBar->verbergen();
    m_messageBar->setRechtsFreihalten(seite->rechtsUntenFrei());
    seite->setFocus();
    emit obersteSeiteGeaendert(seite);
}

void Navigator::pop(Seite* seite)
{
    // A screen that is not on the stack gives -1 and is ignored just like the bottom one at 0.
    const int index = int(m_seiten.indexOf(seite));
    if (index <= 0)
        return; // the home screen stays at the bottom
    // With A, B, C, D open, pop(B) has index 1: D goes and C is told, C goes and B is told, B goes
    // and A is told. As index is at least 1, a screen is left for last() in every round. The
    // signal follows once, after the last round.
    while (m_seiten.size() > index) {
        Seite* oben = m_seiten.takeLast();
        QWidget* rahmen = oben->parentWidget();
        m_stack->removeWidget(rahmen);
        rahmen->hide();
        Zugang::entfernenWennGehoert(rahmen);
        Seite* darunter = m_seiten.last();
        m_stack->setCurrentWidget(darunter->parentWidget());
        m_messageBar->verbergen();
        m_messageBar->setRechtsFreihalten(darunter->rechtsUntenFrei());
        darunter->setFocus();
        darunter->wiederGezeigt();
    }
    emit obersteSeiteGeaendert(oberste());
}

void Navigator::zurBasis()
{
    // Closing the second screen takes everything above it along.
    if (m_seiten.size() > 1)
        pop(m_seiten.at(1));
}

bool Navigator::darfBeenden()
{
    // Asked from the top without closing anything, so that a screen that wants
    // to stay finds everything above it as it was.
    for (qsizetype i = m_seiten.size() - 1; i >= 0; --i)
        if (!m_seiten.at(i)->darfVerlassen())
            return false;
    return true;
}

void Navigator::datenGewechselt(const QString& meldung)
{
    if (m_nachDatenwechsel) {
        // With this as context the call is dropped if the navigator is deleted first. The step is
        // read when the timer fires, not when it is queued.
        QTimer::singleShot(0, this, [this, meldung] { m_nachDatenwechsel(meldung); });
        return;
    }
    // Must come before the message, as showing the new screen hides the message bar.
    ersetzeBasis(Route::home);
    zeigeNachricht(meldung);
}

void Navigator::setNachDatenwechsel(std::function<void(const QString&)> schritt)
{
    // An empty function brings back the default, the fresh home screen.
    m_nachDatenwechsel = std::move(schritt);
}

Seite* Navigator::oberste() const
{
    return m_seiten.isEmpty() ? nullptr : m_seiten.last();
}

void Navigator::zeigeNachricht(const QString& message, const QString& detail,
                               std::optional<MeldungsAktion> aktion)
{
    m_messageBar->zeige(message, detail, std::move(aktion));
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is a child outside the layout, so a new size does not move it by itself. Where its
    // geometry changes, eventFilter() adapts the margin.
    m_messageBar->anordnen();
}

QWidget* Navigator::rahmeFuer(Seite* seite)
{
    // Made without a parent; the stacked widget takes it over when zeigeOben() adds it.
    auto* rahmen = new QWidget;
    rahmen->setObjectName(QStringLiteral("seitenRahmen"));
    // A named pane: a screen reader says the screen's title as the keyboard
    // enters it, on opening and on coming back.
    Zugang::setRolle(rahmen, QAccessible::Pane);
    rahmen->setAccessibleName(seite->titel());
    connect(seite, &Seite::titelGeaendert, rahmen, &QWidget::setAccessibleName);
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (seite->zeigtTitelleiste()) {
        auto* leiste = new TitleBar(seite->titel(), m_seiten.size() > 1, rahmen);
        connect(seite, &Seite::titelGeaendert, leiste, &TitleBar::setTitel);
        // The title bar goes through zurueck(), not pop(), so that darfVerlassen() is asked first.
        connect(leiste, &TitleBar::zurueck, seite, &Seite::zurueck);
        // Read once, here: an action added after the screen was opened does not reach the bar.
        for (QWidget* aktion : seite->titelAktionen())
            leiste->fuegeAktionHinzu(aktion);
        layout->addWidget(leiste);
    }
    layout->addWidget(seite, 1);
    return rahmen;
}
