/*
 * Loads a picture and scales it to device pixels, keeping its proportions; an unreadable file
 * gives a null pixmap.
 */
#include "bausteine/scharfes_bild.h"

QPixmap scharfesBild(const QString& pfad, const QSize& logisch, qreal dpr)
{
    const QPixmap quelle(pfad);
    if (quelle.isNull())
        return quelle;
    // At ratio 2 a logical 100 x 50 becomes a box of 200 x 100 pixels.
    const qreal ratio = qMax<qreal>(1.0, dpr);
    QPixmap bild =
        quelle.scaled((QSizeF(logisch) * ratio).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(ratio);
    return bild;
}
