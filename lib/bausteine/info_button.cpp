/*
 * Opens the help bubble on a click unless an earlier one still exists; closing deletes it, which
 * clears the QPointer.
 */
#include "bausteine/info_button.h"

InfoButton::InfoButton(const QString& hilfeText, const QString& name, QWidget* parent)
    : SymbolButton(Symbol::Info, name, parent)
    , m_hilfeText(hilfeText)
{
    connect(this, &QToolButton::clicked, this, [this] {
        if (!m_bubble)
            m_bubble = HelpBubble::zeige(this, m_hilfeText, m_lage);
    });
}
