#pragma once

#include "app_global.h"

#include <QFrame>

class QLabel;
class QToolButton;

// The bar above a screen: back arrow (not on the home screen) and the title.
class APP_EXPORT TitleBar : public QFrame {
    Q_OBJECT
public:
    TitleBar(const QString& titel, bool mitZurueck, QWidget* parent = nullptr);

    void setTitel(const QString& titel);
    QString titel() const;
    // A screen's own action at the end of the bar, after those added before.
    void fuegeAktionHinzu(QWidget* aktion);

signals:
    void zurueck();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_zurueck;
    QLabel* m_titel;
};
