#include "bausteine/info_button.h"

#include <QKeyEvent>

InfoButton::InfoButton(const QString& hilfeText, const QString& name, QWidget* parent)
    : SymbolButton(Symbol::Info, name, parent)
    , m_hilfeText(hilfeText)
{
    // Reached by Tab, Enter on it opened a bubble that took every key typed
    // next until Escape; F1 from the field does the same without a Tab stop.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &InfoButton::umschalten);
}

void InfoButton::umschalten()
{
    if (m_bubble && m_bubble->isVisible()) {
        m_bubble->close();
        return;
    }
    m_bubble = m_hilfeHtml.isEmpty() ? HelpBubble::zeige(this, m_hilfeText, m_lage)
                                     : HelpBubble::zeigeFormatiert(this, m_hilfeHtml, m_hilfeText, m_lage);
}

void InfoButton::hilfeFuer(QWidget* bereich)
{
    bereich->installEventFilter(this);
    setToolTip(accessibleName() + QStringLiteral(" (F1)"));
}

bool InfoButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return SymbolButton::eventFilter(watched, event);
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier || !isVisibleTo(window()))
        return SymbolButton::eventFilter(watched, event);
    // The field's F1 is asked before a shortcut of the screen (the home
    // screen's "Info") and keeps the key.
    event->accept();
    if (event->type() == QEvent::KeyPress && !taste->isAutoRepeat())
        umschalten();
    return true;
}
