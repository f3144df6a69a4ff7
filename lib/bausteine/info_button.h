#pragma once

#include "app_global.h"
#include "bausteine/help_bubble.h"
#include "bausteine/symbol_button.h"

#include <QPointer>

// The information icon at the end of a field; a click opens the field's help
// text in a bubble that points at the icon (from its left unless set), and
// another click closes it. The icon is for the mouse and no Tab stop: from
// the keyboard, F1 opens and closes the bubble while the keyboard is
// anywhere in the area the help is for (hilfeFuer), and the keyboard stays
// where it is.
class APP_EXPORT InfoButton : public SymbolButton {
    Q_OBJECT
public:
    InfoButton(const QString& hilfeText, const QString& name, QWidget* parent = nullptr);

    // What text() of the bubble and screen readers get.
    QString hilfeText() const { return m_hilfeText; }
    // The same text in pieces of their own colour, size or face.
    void setHilfeHtml(const QString& html) { m_hilfeHtml = html; }
    HelpBubble* bubble() const { return m_bubble; }
    // Where the bubble opens; left of the icon unless set (a title bar wants it below).
    void setBubbleLage(HelpBubble::Lage lage) { m_lage = lage; }

    // F1 inside bereich (the field, a row, a whole screen) opens and closes
    // the bubble; it goes before any F1 of the screen around it.
    void hilfeFuer(QWidget* bereich);
    void umschalten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_hilfeText;
    QString m_hilfeHtml;
    QPointer<HelpBubble> m_bubble;
    HelpBubble::Lage m_lage = HelpBubble::Lage::LinksVomAnker;
};
