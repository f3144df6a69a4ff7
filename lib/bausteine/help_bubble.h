#pragma once

#include "app_global.h"
#include "bausteine/schwebe_fenster.h"

#include <QPainterPath>

class QLabel;

// A help text in a bubble that points at the control that opened it. Web
// addresses in the text become links that open in the browser through the
// platform's launcher, by a click. The bubble never takes the keyboard: the
// next key closes it and goes on to the field that has the keyboard (Escape
// only closes it); so does a click beside it. F1 is left to whoever opened
// it, which toggles it. Screen readers hear the text as it opens. The bubble's shape is a window mask, not a
// see-through window background, so it has clean edges also on a desktop
// without compositing.
class APP_EXPORT HelpBubble : public SchwebeFenster {
    Q_OBJECT
public:
    enum class Lage {
        LinksVomAnker, // the bubble stands left of the control, its tip points right
        UnterDemAnker, // the bubble hangs below the control, its tip points up
    };

    static HelpBubble* zeige(QWidget* anker, const QString& text, Lage lage = Lage::LinksVomAnker);
    // The same with a text in pieces of their own colour, size or face, given
    // as rich text; klartext is what text() and screen readers get.
    static HelpBubble* zeigeFormatiert(QWidget* anker, const QString& html, const QString& klartext,
                                       Lage lage = Lage::LinksVomAnker);

    QString text() const { return m_text; }
    QLabel* label() const { return m_label; }

    // The text as rich text: escaped, line breaks kept, web addresses linked.
    static QString alsHtml(const QString& text);

protected:
    bool schliesstBei(const QKeyEvent& taste) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HelpBubble(QWidget* anker, const QString& text, Lage lage);
    void platziere(QWidget* anker);
    void melden();
    QPainterPath umriss() const;

    QString m_text;
    Lage m_lage;
    QLabel* m_label;
};
