/*
 * Draws line pictures with a QPainter from coordinates on a 24 by 24 grid. zeichne moves and
 * scales the painter once so that the grid lands in the target rectangle, sets one round-capped
 * pen and no fill, and then lets the switch add the strokes of the chosen symbol. The two symbols
 * with a full-size figure share the helper person. Some cases change the pen for finer or heavier
 * strokes, which the restore at the end undoes together with the transform.
 */
#include "bausteine/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Head and shoulders: kopf is the centre of the head and r its radius, from which the shoulders
// take their width. With kopf (12, 8) and r 3.6 they run from x 4.08 to 19.92 on the base line y
// 20, with control points at y 14.84, so the curve peaks near y 16.1, below the chin at 11.6.
void person(QPainter& p, QPointF kopf, qreal r)
{
    p.drawEllipse(kopf, r, r);
    QPainterPath koerper;
    koerper.moveTo(kopf.x() - 2.2 * r, 20);
    koerper.cubicTo(kopf.x() - 2.2 * r, kopf.y() + 1.9 * r, kopf.x() + 2.2 * r, kopf.y() + 1.9 * r,
                    kopf.x() + 2.2 * r, 20);
    p.drawPath(koerper);
}

} // namespace

void Symbole::zeichne(QPainter& p, Symbol symbol, const QRectF& rect, const QColor& farbe)
{
    // Leaves before the painter is touched, so no state has to be put back.
    if (symbol == Symbol::Keins)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.topLeft());
    // The shorter side sets the scale and the drawing starts at the top left: a rect of 48 by 24
    // gives s = 1 and leaves the right half empty.
    const qreal s = qMin(rect.width(), rect.height()) / 24.0;
    p.scale(s, s);
    // The width is in grid units and scales with the drawing: 1.8 becomes 3.6 pixels in a rect of
    // 48 by 48.
    QPen pen(farbe, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (symbol) {
    // Already handled above; the case keeps the switch complete, and without a default label a
    // compiler can warn about a symbol that has no case.
    case Symbol::Keins:
        break;
    case Symbol::Plus:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case Symbol::Stift: {
        QPainterPath stift;
        stift.moveTo(4, 20);
        stift.lineTo(5, 15.5);
        stift.lineTo(15.5, 5);
        stift.lineTo(19, 8.5);
        stift.lineTo(8.5, 19);
        stift.closeSubpath();
        p.drawPath(stift);
        p.drawLine(QPointF(13.5, 7), QPointF(17, 10.5));
        break;
    }
    case Symbol::Papierkorb:
        p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
        p.drawPolyline(QPolygonF({QPointF(9.5, 6.5), QPointF(9.5, 4), QPointF(14.5, 4), QPointF(14.5, 6.5)}));
        p.drawPolyline(
            QPolygonF({QPointF(6.5, 6.5), QPointF(7.5, 20), QPointF(16.5, 20), QPointF(17.5, 6.5)}));
        p.drawLine(QPointF(10.2, 10), QPointF(10.2, 16.5));
        p.drawLine(QPointF(13.8, 10), QPointF(13.8, 16.5));
        break;
    case Symbol::Info:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        // drawPoint takes its size from the pen, and the round cap turns it into a round dot.
        p.setPen(QPen(farbe, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(12, 7.6));
        break;
    case Symbol::Person:
        person(p, QPointF(12, 8), 3.6);
        break;
    case Symbol::PersonPlus:
        // Further left and smaller than the lone person: the head ends at x 13.4, which leaves
        // room for the plus that starts at x 16.
        person(p, QPointF(10, 8), 3.4);
        p.drawLine(QPointF(19, 6), QPointF(19, 12));
        p.drawLine(QPointF(16, 9), QPointF(22, 9));
        break;
    case Symbol::PersonPin: {
        QPainterPath nadel;
        nadel.moveTo(12, 22);
        nadel.lineTo(8, 18);
        nadel.lineTo(5, 18);
        // arcTo first draws a line from (5, 18) to the arc's start at (3, 10), then runs clockwise
        // over the top to (21, 10); a negative sweep means clockwise.
        nadel.arcTo(QRectF(3, 2, 18, 16), 180, -180);
        nadel.lineTo(19, 18);
        nadel.lineTo(16, 18);
        nadel.closeSubpath();
        p.drawPath(nadel);
        // A thinner pen keeps the small figure inside the pin from clogging.
        p.setPen(QPen(farbe, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawEllipse(QPointF(12, 8.2), 2.2, 2.2);
        // drawArc counts in sixteenths of a degree, unlike arcTo above, hence the factor 16; this
        // is the upper half of the ellipse.
        p.drawArc(QRectF(8, 11.6, 8, 6), 0, 180 * 16);
        break;
    }
    case Symbol::Haus:
        p.drawPolyline(QPolygonF({QPointF(3.5, 11.5), QPointF(12, 4), QPointF(20.5, 11.5)}));
        p.drawPolyline(QPolygonF({QPointF(6, 9.5), QPointF(6, 20), QPointF(18, 20), QPointF(18, 9.5)}));
        p.drawRect(QRectF(10, 14, 4, 6));
        break;
    case Symbol::Ort: {
        QPainterPath nadel;
        nadel.moveTo(12, 21);
        nadel.cubicTo(7, 15, 5.5, 12.5, 5.5, 9.5);
        // The arc begins at (5.5, 9.5), just where the curve before it ended, so no connecting
        // line appears; the curve after it mirrors the first about x 12.
        nadel.arcTo(QRectF(5.5, 3, 13, 13), 180, -180);
        nadel.cubicTo(18.5, 12.5, 17, 15, 12, 21);
        p.drawPath(nadel);
        p.drawEllipse(QPointF(12, 9.5), 2.4, 2.4);
        break;
    }
    case Symbol::Kalender:
        p.drawRoundedRect(QRectF(4, 5.5, 16, 14.5), 2, 2);
        p.drawLine(QPointF(4, 10), QPointF(20, 10));
        p.drawLine(QPointF(8.5, 3.5), QPointF(8.5, 7));
        p.drawLine(QPointF(15.5, 3.5), QPointF(15.5, 7));
        for (const QPointF& punkt : {QPointF(8.5, 13.5), QPointF(12, 13.5), QPointF(15.5, 13.5),
                                     QPointF(8.5, 16.8), QPointF(12, 16.8)}) {
            // Saved for each dot, so that the heavier pen stays inside the loop.
            p.save();
            p.setPen(QPen(farbe, 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(punkt);
            p.restore();
        }
        break;
    case Symbol::Telefon: {
        QPainterPath hoerer;
        hoerer.moveTo(6.5, 3.5);
        hoerer.lineTo(9.5, 3.5);
        hoerer.lineTo(11, 8);
        hoerer.lineTo(8.8, 9.6);
        hoerer.cubicTo(10, 12, 12, 14, 14.4, 15.2);
        hoerer.lineTo(16, 13);
        hoerer.lineTo(20.5, 14.5);
        hoerer.lineTo(20.5, 17.5);
        hoerer.cubicTo(20.5, 19.3, 19.3, 20.5, 17.5, 20.5);
        hoerer.cubicTo(10, 20, 4, 14, 3.5, 6.5);
        // Ends on the starting point, which closes the outline without closeSubpath.
        hoerer.cubicTo(3.5, 4.7, 4.7, 3.5, 6.5, 3.5);
        p.drawPath(hoerer);
        break;
    }
    case Symbol::Brief:
        p.drawRoundedRect(QRectF(3, 5.5, 18, 13), 2, 2);
        p.drawPolyline(QPolygonF({QPointF(3.5, 6.5), QPointF(12, 13), QPointF(20.5, 6.5)}));
        break;
    case Symbol::Euro:
        // From 50 degrees counterclockwise through the left to 310, leaving a gap of 100 degrees
        // on the right.
        p.drawArc(QRectF(6.5, 4, 14, 16), 50 * 16, 260 * 16);
        p.drawLine(QPointF(4, 10.5), QPointF(14, 10.5));
        p.drawLine(QPointF(4, 13.5), QPointF(13, 13.5));
        break;
    case Symbol::Stufen:
        p.drawPolyline(
            QPolygonF({QPointF(3.5, 20), QPointF(3.5, 16), QPointF(9, 16), QPointF(9, 11), QPointF(14.5, 11),
                       QPointF(14.5, 6), QPointF(20.5, 6), QPointF(20.5, 20), QPointF(3.5, 20)}));
        break;
    case Symbol::Notiz:
        // One stroke: back at (14.5, 20) the sheet is closed, and the last two points go on to
        // draw the folded corner.
        p.drawPolyline(
            QPolygonF({QPointF(14.5, 20), QPointF(5, 20), QPointF(5, 4), QPointF(19, 4), QPointF(19, 15.5),
                       QPointF(14.5, 20), QPointF(14.5, 15.5), QPointF(19, 15.5)}));
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 8.5));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        break;
    case Symbol::Abschluss:
        // A graduation cap with its tassel.
        p.drawPolygon(QPolygonF({QPointF(12, 4.5), QPointF(22, 9.5), QPointF(12, 14.5), QPointF(2, 9.5)}));
        // Starts on the lower edge of the diamond, which at x 6.5 lies at y 11.75.
        p.drawPolyline(QPolygonF({QPointF(6.5, 11.8), QPointF(6.5, 16.5), QPointF(12, 19),
                                  QPointF(17.5, 16.5), QPointF(17.5, 11.8)}));
        p.drawLine(QPointF(22, 9.5), QPointF(22, 15.5));
        break;
    case Symbol::Kreuz:
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    case Symbol::Kirche: {
        p.drawLine(QPointF(12, 1.5), QPointF(12, 6.5));
        p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
        p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(12, 6.5), QPointF(20, 13)}));
        p.drawPolyline(QPolygonF({QPointF(6, 11.5), QPointF(6, 20.5), QPointF(18, 20.5), QPointF(18, 11.5)}));
        QPainterPath tuer;
        tuer.moveTo(10.3, 20.5);
        tuer.lineTo(10.3, 16.7);
        tuer.arcTo(QRectF(10.3, 15, 3.4, 3.4), 180, -180);
        tuer.lineTo(13.7, 20.5);
        p.drawPath(tuer);
        break;
    }
    case Symbol::Beginn:
        p.drawLine(QPointF(4.5, 6), QPointF(4.5, 18));
        p.drawLine(QPointF(8.5, 12), QPointF(20, 12));
        p.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(20, 12), QPointF(15, 17)}));
        break;
    case Symbol::LetzteSeite:
        p.drawPolyline(QPolygonF({QPointF(7, 6.5), QPointF(12.5, 12), QPointF(7, 17.5)}));
        p.drawLine(QPointF(18, 6), QPointF(18, 18));
        break;
    case Symbol::Lupe:
        p.drawEllipse(QPointF(10.5, 10.5), 5.5, 5.5);
        p.drawLine(QPointF(14.6, 14.6), QPointF(19.5, 19.5));
        break;
    case Symbol::Sicherung: {
        const QPointF mitte(12.5, 12);
        const qreal r = 8;
        // From the left, over the top, round to the bottom: the gap on the
        // left is where the arrow points back.
        p.drawArc(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), 200 * 16, -300 * 16);
        // The start of the arc at 200 degrees, about (4.98, 14.74). The sine is negated because
        // angles count counterclockwise while y grows downwards.
        const QPointF spitze =
            mitte + QPointF(r * qCos(qDegreesToRadians(200.0)), -r * qSin(qDegreesToRadians(200.0)));
        // The tangent at that point, leading back along the arc. The barbs leave the tip 40
        // degrees to either side of it; setAngle keeps start and length, so only p2 moves.
        QLineF rueckwaerts(spitze, spitze + QPointF(-0.342, -0.940));
        rueckwaerts.setLength(3.6);
        QLineF links = rueckwaerts;
        links.setAngle(rueckwaerts.angle() + 40);
        QLineF rechts = rueckwaerts;
        rechts.setAngle(rueckwaerts.angle() - 40);
        p.drawPolyline(QPolygonF({links.p2(), spitze, rechts.p2()}));
        p.drawLine(mitte, mitte + QPointF(0, -4.2));
        p.drawLine(mitte, mitte + QPointF(3, 2));
        break;
    }
    case Symbol::Kopie:
        // The sheet in front, whole; of the one behind only what shows.
        p.drawRoundedRect(QRectF(8.5, 8, 11, 13), 1.5, 1.5);
        p.drawPolyline(QPolygonF({QPointF(5, 16.5), QPointF(5, 4.5), QPointF(14.5, 4.5), QPointF(14.5, 8)}));
        break;
    }
    p.restore();
}
