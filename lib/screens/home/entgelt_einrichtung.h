#pragma once

#include "app_global.h"

#include <QWidget>

class HelpBubble;
class InfoButton;
class QPushButton;

// The row the entry form shows while no pay rate exists: "Zufügen" (a rate of
// one's own), "oder", "Import" (the standard catalogue) and an information
// symbol whose bubble explains both ways (F1 from the row's buttons).
class APP_EXPORT EntgeltEinrichtung : public QWidget {
    Q_OBJECT
public:
    explicit EntgeltEinrichtung(QWidget* parent = nullptr);

    QPushButton* zufuegenButton() const { return m_zufuegen; }
    QPushButton* importButton() const { return m_import; }
    InfoButton* infoButton() const { return m_info; }
    HelpBubble* bubble() const;

    // The bubble's text in its four pieces, as plain text and as rich text.
    static QString hilfeText();
    static QString hilfeHtml();

signals:
    void zufuegen();
    void importieren();

private:
    QPushButton* m_zufuegen;
    QPushButton* m_import;
    InfoButton* m_info;
};
