#pragma once

#include "app_global.h"

#include <QWidget>

class QLabel;

// The header of a side menu: a round picture, the developer's name and an
// address. The start menu shows the picture large above the text, the end menu
// small in the header's corner.
class APP_EXPORT MenueKopf : public QWidget {
    Q_OBJECT
public:
    enum class Bild { Gross, InDerEcke };

    MenueKopf(const QString& bildAsset, Bild art, const QString& name, const QString& adresse,
              QWidget* parent = nullptr);

    QLabel* bild() const { return m_bild; }
    QLabel* name() const { return m_name; }
    QLabel* adresse() const { return m_adresse; }

    // The picture cut to a circle of this diameter, for the pixel density of
    // the screen it is shown on.
    static QPixmap rund(const QString& bildAsset, int durchmesser, qreal dichte);

private:
    QLabel* m_bild;
    QLabel* m_name;
    QLabel* m_adresse;
};
