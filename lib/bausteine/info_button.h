#pragma once

#include "app_global.h"
#include "bausteine/help_bubble.h"
#include "bausteine/symbol_button.h"

#include <QPointer>

// The information icon at the end of a field; pressing it opens the field's help
// text in a bubble that points at the icon from its left.
class APP_EXPORT InfoButton : public SymbolButton {
    Q_OBJECT
public:
    InfoButton(const QString& hilfeText, const QString& name, QWidget* parent = nullptr);

    QString hilfeText() const { return m_hilfeText; }
    HelpBubble* bubble() const { return m_bubble; }
    // Where the bubble opens; left of the icon unless set (a title bar wants it below).
    void setBubbleLage(HelpBubble::Lage lage) { m_lage = lage; }

private:
    QString m_hilfeText;
    QPointer<HelpBubble> m_bubble;
    HelpBubble::Lage m_lage = HelpBubble::Lage::LinksVomAnker;
};
