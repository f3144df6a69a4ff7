/*
 * Covers what the month chart needs apart from its drawing: creation through a registered
 * function, the texts per month, the keyboard and the reports to screen readers. setUebersicht
 * builds the texts of the twelve months first and then hands the data to zeichne of the derived
 * class. Keys change m_monat through waehleMonat; from it ringSetzen places the ring and
 * monatMelden tells the screen reader which month has the focus.
 */
#include "screens/jahresuebersicht/monats_diagramm.h"

#include "bausteine/kurz_text.h"
#include "bausteine/zugang.h"
#include "dateisystem/modul.h"
#include "fehler/fehler.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "screens/jahresuebersicht/monats_zugang.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

namespace {

MonatsDiagramm::Erzeuger g_erzeuger = nullptr;

} // namespace

void MonatsDiagramm::anmelden(Erzeuger erzeuger)
{
    g_erzeuger = erzeuger;
}

MonatsDiagramm* MonatsDiagramm::erzeuge(QWidget* parent)
{
    // Loading the module runs its static initialisers, which call anmelden. The pointer is tested
    // again afterwards, so a module that loads without registering a chart also ends in the
    // Fehler.
    if (!g_erzeuger)
        Modul::laden(Modul::diagramm);
    if (!g_erzeuger)
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Das Programm ist unvollständig installiert: Das Diagramm fehlt."));
    return g_erzeuger(parent);
}

MonatsDiagramm::MonatsDiagramm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("monatsDiagramm"));
    Zugang::setSchnittstelle(this, &MonatsZugang::erzeuge);
    setAccessibleName(QStringLiteral("Diagramm der Monate"));
    setFocusPolicy(Qt::StrongFocus);
}

void MonatsDiagramm::setUebersicht(const JahresUebersicht& u)
{
    // Hours when the pay cannot be shown, without a rate or with one that is no figure.
    const auto gesamt = u.verguetung(u.gesamt);
    const bool inEuro = gesamt && JahresTexte::einheiten(*gesamt, 2);
    setAccessibleDescription(inEuro ? QStringLiteral("Vergütung je Monat; die Pfeiltasten wählen den Monat")
                                    : QStringLiteral("Stunden je Monat; die Pfeiltasten wählen den Monat"));
    const auto summe = [&u](const JahresUebersicht::Werte& w) {
        const auto betrag = u.verguetung(w);
        return QStringLiteral("%1, %2 Stunden%3")
            .arg(JahresTexte::dienste(w.dienste), JahresTexte::stunden(w.stunden),
                 betrag ? QStringLiteral(", ") + JahresTexte::euro(*betrag) : QString());
    };
    for (int m = 0; m < 12; ++m) {
        // The array counts months from 0, JahresTexte::monat from 1: m = 2 gives the name of month
        // 3.
        m_texte[m] = JahresTexte::monat(m + 1) + QStringLiteral(": ") + summe(u.monate[m]);
        // Employers without a service in the month are left out, so a month without services keeps
        // an empty string.
        QStringList anteile;
        for (const auto& gemeinde : u.gemeinden)
            if (gemeinde.monate[m].dienste > 0)
                anteile << KurzText::anzeige(gemeinde.name, KurzText::zeile) + QStringLiteral(": ") +
                               summe(gemeinde.monate[m]);
        m_anteile[m] = anteile.join(QStringLiteral("; "));
    }
    zeichne(u, inEuro);
}

void MonatsDiagramm::waehleMonat(int monat)
{
    // Left in the first month asks for -1, which becomes 0 and equals m_monat: nothing is redrawn
    // or reported.
    monat = std::clamp(monat, 0, 11);
    if (monat == m_monat)
        return;
    m_monat = monat;
    ringSetzen();
    monatMelden();
}

void MonatsDiagramm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        waehleMonat(m_monat - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        waehleMonat(m_monat + 1);
        break;
    case Qt::Key_Home:
        waehleMonat(0);
        break;
    case Qt::Key_End:
        waehleMonat(11);
        break;
    default:
        // The base class ignores other keys, so they reach the parent widget; accepting them here
        // would swallow them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MonatsDiagramm::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    ringSetzen();
    // Qt reports the chart itself once this event is through; the month the
    // keyboard is on comes after it.
    QMetaObject::invokeMethod(this, &MonatsDiagramm::monatMelden, Qt::QueuedConnection);
}

void MonatsDiagramm::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    ringSetzen();
}

void MonatsDiagramm::monatMelden()
{
    // The call queued by focusInEvent may run after the focus has moved on, so the focus is tested
    // here again.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent ereignis(this, QAccessible::Focus);
    ereignis.setChild(m_monat);
    QAccessible::updateAccessibility(&ereignis);
}
