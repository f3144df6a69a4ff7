/*
 * Draws the rows of the service model as cards and decides which tool-tip a point on them gets.
 * Row geometry comes from ueberschrift, karte and menueKnopf, which paint and helpEvent both call
 * with the row rectangle and the option's font, so what is drawn and what reacts to the pointer
 * coincide. sizeHint reserves the height that paint later fills, so the spacings in the two must
 * change together. All texts come from the model's roles through the index, which works the same
 * through a filter in between.
 */
#include "screens/dienste/dienst_karten_delegate.h"

#include "bausteine/kurz_text.h"
#include "screens/dienste/dienste_ansicht.h"
#include "screens/dienste/dienste_modell.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int maxKartenBreite = 760;
constexpr int aussenRand = 16; // left and right of the card
constexpr int abstand = 5;     // above and below the card
constexpr int innenRand = 12;  // inside the card
constexpr int knopfGroesse = 36;
constexpr int punktRadius = 2;

QFont titelSchrift(const QFont& basis)
{
    QFont font = basis;
    font.setPointSizeF(basis.pointSizeF() * 1.08);
    font.setBold(true);
    return font;
}

QFont monatSchrift(const QFont& basis)
{
    QFont font = basis;
    font.setPointSizeF(basis.pointSizeF() * 1.05);
    font.setBold(true);
    return font;
}

// The band of a month heading: its text and some air above it.
int monatBand(const QFont& basis)
{
    // The 14 pixels are the 10 that paint leaves above the heading's text and 4 below it.
    return QFontMetrics(monatSchrift(basis)).height() + 14;
}

QFont datumSchrift(const QFont& basis)
{
    QFont font = basis;
    font.setPointSizeF(basis.pointSizeF() * 0.9);
    return font;
}

bool istDunkel(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so the window colour counts as dark in the lower half; paint
    // picks its card and edge colours by this.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

DienstKartenDelegate::DienstKartenDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString DienstKartenDelegate::menueTooltip()
{
    return QStringLiteral("Menü (Umschalt+F10)");
}

QString DienstKartenDelegate::kartenTooltip()
{
    return QStringLiteral("Bearbeiten (Eingabe, Doppelklick), Löschen (Entf), Menü (Umschalt+F10), "
                          "Gelöschten zurückholen (Strg+Z)");
}

bool DienstKartenDelegate::hatUeberschrift(const QModelIndex& index)
{
    // A negative month marks a start without a usable date. Such a row gets no heading, and a
    // dated row right below it starts a new one because the two values differ.
    const int monat = index.data(DiensteModell::MonatRolle).toInt();
    if (monat < 0)
        return false;
    // Row 0 is tested first, so the row above is only asked for when there is one. The neighbour
    // is taken from the index's own model, so a filtered list compares the rows that remain in it.
    return index.row() == 0 ||
           index.siblingAtRow(index.row() - 1).data(DiensteModell::MonatRolle).toInt() != monat;
}

int DienstKartenDelegate::ueberschrift(const QModelIndex& index, const QFont& font)
{
    return hatUeberschrift(index) ? monatBand(font) : 0;
}

QRect DienstKartenDelegate::karte(const QRect& zeile, int ueberschrift)
{
    // A row 1000 wide gives a card of 760 with 120 free on each side; a row 500 wide gives 468
    // with 16 on each side. Very narrow rows yield zero or a negative width, which paint checks
    // for.
    const int breite = qMin(zeile.width() - 2 * aussenRand, maxKartenBreite);
    return QRect(zeile.left() + (zeile.width() - breite) / 2, zeile.top() + ueberschrift + abstand, breite,
                 zeile.height() - ueberschrift - 2 * abstand);
}

QRect DienstKartenDelegate::menueKnopf(const QRect& zeile, int ueberschrift)
{
    const QRect k = karte(zeile, ueberschrift);
    // Right-aligned inside the card and centred on its height, not on the row's, so a month band
    // does not shift it. With a card from 16 to 483 the button starts at 441.
    return QRect(k.right() - 6 - knopfGroesse, k.center().y() - knopfGroesse / 2, knopfGroesse, knopfGroesse);
}

QSize DienstKartenDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Asked for every row when the list is laid out: measured once per font.
    if (option.font != m_gemessenFuer || m_kartenHoehe == 0) {
        const QFontMetrics titel(titelSchrift(option.font));
        const QFontMetrics text(option.font);
        const QFontMetrics datum(datumSchrift(option.font));
        // The same sum paint walks through: outer gaps, inner margins, title, 3, employer, 6 and
        // two date lines. A line or gap changed there has to change here too, or the text no
        // longer fits the card.
        m_kartenHoehe =
            2 * abstand + 2 * innenRand + titel.height() + 3 + text.height() + 6 + 2 * datum.height();
        m_bandHoehe = monatBand(option.font);
        m_gemessenFuer = option.font;
    }
    // Only the band depends on the row; the card height is the cached one. The width is a fixed
    // hint, the real card width follows from the row rectangle in karte.
    return QSize(320, m_kartenHoehe + (hatUeberschrift(index) ? m_bandHoehe : 0));
}

void DienstKartenDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const int band = ueberschrift(index, option.font);
    const QRect k = karte(option.rect, band);
    // Leaves before painter->save(), so save and restore stay paired.
    if (k.width() <= 0)
        return;
    const QPalette& pal = option.palette;
    const bool dunkel = istDunkel(pal);
    const bool gewaehlt = option.state & QStyle::State_Selected;
    const bool fokus = gewaehlt && (option.state & QStyle::State_HasFocus);
    // Null when the delegate paints for another kind of widget; then the shade under the menu
    // button is left out and the rest is drawn as usual.
    const auto* ansicht = qobject_cast<const DiensteAnsicht*>(option.widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    if (band > 0) {
        // The month's heading, aligned with the card's text.
        const QFont monat = monatSchrift(option.font);
        painter->setFont(monat);
        painter->setPen(pal.color(QPalette::WindowText));
        // Starts 10 below the row's top and is as high as the font, which leaves the last 4 pixels
        // of the band free above the card's own outer gap.
        const QRect zeile(k.left() + 4, option.rect.top() + 10, k.width() - 8, QFontMetrics(monat).height());
        painter->drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(DiensteModell::MonatTextRolle).toString());
    }

    // A raised card, as the master-data cards are; the chosen one carries the
    // accent colour on its edge, thicker while the list has the keyboard.
    QColor grund = pal.color(dunkel ? QPalette::Button : QPalette::Base);
    if (option.state & QStyle::State_MouseOver)
        grund = dunkel ? grund.lighter(112) : grund.darker(103);
    QColor rand = pal.color(QPalette::Mid);
    if (!dunkel)
        rand.setAlphaF(0.45f);
    qreal randBreite = 1;
    if (gewaehlt) {
        rand = pal.color(QPalette::Highlight);
        randBreite = fokus ? 2.5 : 1.5;
    }
    painter->setPen(QPen(rand, randBreite));
    painter->setBrush(grund);
    // A pen is centred on its path, so the outline is pulled in by half its width. At 2.5 that is
    // 1.25 on each side, and the thick edge stays inside the card instead of spilling into the
    // gap.
    const qreal halb = randBreite / 2;
    painter->drawRoundedRect(QRectF(k).adjusted(halb, halb, -halb, -halb), 8, 8);

    const QRect knopf = menueKnopf(option.rect, band);
    // Ends 8 pixels before the menu button, so long texts are elided rather than running under the
    // dots. With the card from 16 to 483 this leaves 441 - 8 - 34 = 399 pixels.
    const QRect texte(k.left() + 18, k.top() + innenRand, knopf.left() - 8 - (k.left() + 18),
                      k.height() - 2 * innenRand);
    const QColor textFarbe = pal.color(QPalette::Text);

    const QFont titel = titelSchrift(option.font);
    const QFontMetrics titelMass(titel);
    painter->setFont(titel);
    painter->setPen(textFarbe);
    int y = texte.top();
    painter->drawText(
        QRect(texte.left(), y, texte.width(), titelMass.height()), Qt::AlignLeft | Qt::AlignVCenter,
        titelMass.elidedText(KurzText::anzeige(index.data(DiensteModell::KartenTitelRolle).toString()),
                             Qt::ElideRight, texte.width()));
    y += titelMass.height() + 3;

    const QFontMetrics textMass(option.font);
    painter->setFont(option.font);
    painter->drawText(
        QRect(texte.left(), y, texte.width(), textMass.height()), Qt::AlignLeft | Qt::AlignVCenter,
        textMass.elidedText(KurzText::anzeige(index.data(DiensteModell::GemeindeRolle).toString()),
                            Qt::ElideRight, texte.width()));
    y += textMass.height() + 6;

    const QFont datum = datumSchrift(option.font);
    const QFontMetrics datumMass(datum);
    painter->setFont(datum);
    QColor datumFarbe = textFarbe;
    datumFarbe.setAlphaF(0.78f);
    painter->setPen(datumFarbe);
    QString bisText;
    // The end must come last: after the loop bisText holds its text and y stands just below its
    // line, and the note that follows relies on both.
    for (const int rolle : {int(DiensteModell::VonTextRolle), int(DiensteModell::BisTextRolle)}) {
        const QString text = index.data(rolle).toString();
        painter->drawText(QRect(texte.left(), y, texte.width(), datumMass.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          datumMass.elidedText(text, Qt::ElideRight, texte.width()));
        bisText = text;
        y += datumMass.height();
    }
    // What was submitted, at the right of the end's line: the dates come first.
    if (const QString vermerk = index.data(DiensteModell::VermerkRolle).toString(); !vermerk.isEmpty()) {
        const QString zeichen = QStringLiteral("✓ ") + vermerk;
        // Measured with the full end text, not the elided one. In 399 pixels an end text of 150
        // leaves 233 for the note after the gap of 16; when nothing is left, the note is dropped.
        const int frei = texte.width() - datumMass.horizontalAdvance(bisText) - 16;
        // y has already moved past the end's line, so one line height back gives its top.
        const int zeile = y - datumMass.height();
        if (frei > 0)
            painter->drawText(QRect(texte.right() - frei + 1, zeile, frei, datumMass.height()),
                              Qt::AlignRight | Qt::AlignVCenter,
                              datumMass.elidedText(zeichen, Qt::ElideRight, frei));
    }

    // The menu button: three dots, on a round shade while the pointer is on it.
    if (ansicht && ansicht->knopfUnterMaus() == index) {
        QColor schatten = textFarbe;
        schatten.setAlphaF(0.12f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(schatten);
        painter->drawEllipse(knopf);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(textFarbe);
    // Taken in floating point, because the centre of an integer rectangle with an even side is
    // rounded and would put the dots half a pixel or more off the round shade.
    const QPointF mitte = QRectF(knopf).center();
    for (int i = -1; i <= 1; ++i)
        painter->drawEllipse(QPointF(mitte.x(), mitte.y() + i * 6.0), punktRadius, punktRadius);

    painter->restore();
}

bool DienstKartenDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const int band = ueberschrift(index, option.font);
    // The position and option.rect are both in the view's coordinates. A point on the month band
    // or beside the card is outside karte and goes to the base class.
    if (event && event->type() == QEvent::ToolTip && karte(option.rect, band).contains(event->pos())) {
        QToolTip::showText(
            event->globalPos(),
            menueKnopf(option.rect, band).contains(event->pos()) ? menueTooltip() : kartenTooltip(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
