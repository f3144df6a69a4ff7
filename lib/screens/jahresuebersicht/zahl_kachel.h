#pragma once

#include "app_global.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

// One of the year's figures: its title small above its value large. Tab
// rests on it, and a screen reader reads title and value as one
// ("Diensteinsätze: 4"); the explanation, where one is set, follows.
class APP_EXPORT ZahlKachel : public QFrame {
    Q_OBJECT
public:
    ZahlKachel(const QString& titel, QWidget* parent = nullptr);

    // A sentence in place of a number ("Kein Stundensatz hinterlegt") is
    // set smaller and may wrap.
    void setWert(const QString& wert, bool satz = false);
    void setErlaeuterung(const QString& text);
    QLabel* wertLabel() const { return m_wert; }
    // A control below the value (a button that says what is missing).
    void fuegeHinzu(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_titel;
    QLabel* m_wert;
    QVBoxLayout* m_innen;
    qreal m_grossePunkte = 0;
};
