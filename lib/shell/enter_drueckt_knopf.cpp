/*
 * Turns a plain Enter or Return on a focused, enabled push or tool button into an animated click.
 */
#include "shell/enter_drueckt_knopf.h"

#include "bausteine/anwendungs_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void EnterDruecktKnopf::einrichten()
{
    anwendungsFilter<EnterDruecktKnopf>();
}

bool EnterDruecktKnopf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
        return false;
    // The number pad's Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter keeps
    // its Control bit and passes on.
    if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Check boxes and radio buttons keep Enter for the form around them.
    auto* knopf = qobject_cast<QAbstractButton*>(watched);
    if (!knopf || !(qobject_cast<QPushButton*>(knopf) || qobject_cast<QToolButton*>(knopf)))
        return false;
    if (!knopf->hasFocus() || !knopf->isEnabled())
        return false;
    // Repeats from a held key are swallowed without a click, so one long press clicks once.
    if (!taste->isAutoRepeat())
        knopf->animateClick();
    return true;
}
