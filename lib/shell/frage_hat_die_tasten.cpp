#include "shell/frage_hat_die_tasten.h"

#include "bausteine/anwendungs_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QWidget>

namespace {

// Inside the question, across its own windows (a drop-down's list).
bool liegtIn(const QWidget* widget, const QWidget* frage)
{
    for (; widget; widget = widget->parentWidget())
        if (widget == frage)
            return true;
    return false;
}

} // namespace

void FrageHatDieTasten::einrichten()
{
    anwendungsFilter<FrageHatDieTasten>();
}

bool FrageHatDieTasten::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    QWidget* frage = QApplication::activeModalWidget();
    const auto* kuerzel = qobject_cast<QShortcut*>(watched);
    if (!frage || !kuerzel)
        return false;
    const auto* besitzer = qobject_cast<QWidget*>(kuerzel->parent());
    if (!besitzer || liegtIn(besitzer, frage))
        return false;
    // Qt is told now what the system tells it a moment later, so that the key
    // handed on (a key press sent is matched against the shortcuts again)
    // finds the question's own. Should that not take, the key is dropped
    // rather than handed round in a circle.
    if (m_gibtWeiter)
        return true;
    QApplication::setActiveWindow(frage);
    const QKeySequence folge = static_cast<QShortcutEvent*>(event)->key();
    if (QApplication::activeWindow() != frage || folge.isEmpty())
        return true;
    const QScopedValueRollback<bool> weiter(m_gibtWeiter, true);
    const QKeyCombination taste = folge[0];
    QKeyEvent gedrueckt(QEvent::KeyPress, taste.key(), taste.keyboardModifiers());
    QCoreApplication::sendEvent(frage->focusWidget() ? frage->focusWidget() : frage, &gedrueckt);
    return true;
}
