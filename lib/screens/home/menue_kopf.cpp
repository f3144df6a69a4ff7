/*
 * Lays out a side menu's header from a picture, a name and an address, in one of two arrangements
 * chosen by art. The picture is cut to a circle once, in the constructor, for the pixel density at
 * that moment. Both arrangements use the same three labels and differ in object name, picture size
 * and grid layout.
 */
#include "screens/home/menue_kopf.h"

#include "bausteine/kurz_text.h"
#include "plattform/assets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

QPixmap MenueKopf::rund(const QString& bildAsset, int durchmesser, qreal dichte)
{
    const QPixmap quelle(Assets::resourcePath(bildAsset));
    // The work is done in device pixels: a diameter of 70 at density 1.5 gives 105.
    const int pixel = qRound(durchmesser * dichte);
    QPixmap bild(pixel, pixel);
    bild.fill(Qt::transparent);
    if (quelle.isNull())
        return bild;
    const QPixmap gefuellt =
        quelle.scaled(pixel, pixel, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath kreis;
    kreis.addEllipse(QRectF(0, 0, pixel, pixel));
    painter.setClipPath(kreis);
    // The scaled picture covers the square and may overhang on one axis, which makes that offset
    // negative: 140 wide on 105 gives -17.
    painter.drawPixmap((pixel - gefuellt.width()) / 2, (pixel - gefuellt.height()) / 2, gefuellt);
    // Set after painting, because otherwise the painter would take the coordinates above as
    // logical, not device, pixels.
    bild.setDevicePixelRatio(dichte);
    return bild;
}

MenueKopf::MenueKopf(const QString& bildAsset, Bild art, const QString& name, const QString& adresse,
                     QWidget* parent)
    : QWidget(parent)
    , m_bild(new QLabel(this))
    , m_name(new QLabel(KurzText::anzeige(name), this))
    , m_adresse(new QLabel(KurzText::anzeige(adresse), this))
{
    setObjectName(art == Bild::Gross ? QStringLiteral("startMenueKopf") : QStringLiteral("endMenueKopf"));
    const int durchmesser = art == Bild::Gross ? 70 : 40;
    m_bild->setObjectName(QStringLiteral("menueKopfBild"));
    m_bild->setPixmap(rund(bildAsset, durchmesser, devicePixelRatioF()));
    m_bild->setFixedSize(durchmesser, durchmesser);

    QFont fett = m_name->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.1);
    m_name->setFont(fett);
    m_adresse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A build that names no address leaves its line out.
    m_adresse->setHidden(adresse.isEmpty());

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 16, 16);
    layout->setVerticalSpacing(4);
    if (art == Bild::Gross) {
        layout->addWidget(m_bild, 0, 0, Qt::AlignLeft);
        layout->setRowMinimumHeight(1, 8);
        layout->addWidget(m_name, 2, 0);
        layout->addWidget(m_adresse, 3, 0);
    } else {
        // The picture spans rows 0 and 1 in the right column; the texts below span both columns,
        // and the stretch on column 0 pushes the picture to the edge.
        layout->addWidget(m_bild, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
        layout->setRowMinimumHeight(2, 24);
        layout->addWidget(m_name, 3, 0, 1, 2);
        layout->addWidget(m_adresse, 4, 0, 1, 2);
        layout->setColumnStretch(0, 1);
    }
}
