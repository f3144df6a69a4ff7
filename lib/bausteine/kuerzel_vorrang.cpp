#include "bausteine/kuerzel_vorrang.h"

#include "bausteine/anwendungs_filter.h"

#include <QKeyEvent>
#include <QWidget>

KuerzelVorrang& KuerzelVorrang::instanz()
{
    // One filter for the whole program, asked before any widget.
    return *anwendungsFilter<KuerzelVorrang>();
}

void KuerzelVorrang::fuer(QWidget* bereich, const QList<QKeySequence>& tasten)
{
    KuerzelVorrang& filter = instanz();
    filter.m_eintraege.removeIf([](const Eintrag& e) { return e.bereich.isNull(); });
    filter.m_eintraege.append({bereich, tasten});
}

bool KuerzelVorrang::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* ziel = static_cast<QWidget*>(watched);
    const auto* taste = static_cast<QKeyEvent*>(event);
    const QKeySequence gedrueckt(
        QKeyCombination(taste->modifiers() & ~Qt::KeypadModifier, Qt::Key(taste->key())));
    for (const Eintrag& e : std::as_const(m_eintraege)) {
        if (!e.bereich || !(e.bereich == ziel || e.bereich->isAncestorOf(ziel)) ||
            !e.tasten.contains(gedrueckt))
            continue;
        // Left unaccepted, and kept from the field: the shortcut is looked up next.
        event->ignore();
        return true;
    }
    return false;
}
