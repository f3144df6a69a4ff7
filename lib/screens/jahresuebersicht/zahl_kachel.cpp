/*
 * Builds a tile with a title above an enlarged value and keeps its accessible name in step with
 * the value. The tile itself takes the keyboard focus, so it paints its own focus ring and
 * repaints whenever the focus comes or goes.
 */
#include "screens/jahresuebersicht/zahl_kachel.h"

#include "bausteine/zugang.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

ZahlKachel::ZahlKachel(const QString& titel, QWidget* parent)
    : QFrame(parent)
    , m_titel(titel)
    , m_wert(new QLabel(this))
    , m_innen(new QVBoxLayout(this))
{
    Zugang::setRolle(this, QAccessible::StaticText);
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::TabFocus);
    auto* name = new QLabel(titel, this);
    name->setForegroundRole(QPalette::PlaceholderText);
    m_wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont gross = m_wert->font();
    // Kept for setWert, which sets the size from this value and not from the label's current font,
    // so repeated calls do not add up. A 10 pt font gives 16 pt here, and dividing by 1.6 leads
    // back to 10.
    m_grossePunkte = gross.pointSizeF() * 1.6;
    gross.setPointSizeF(m_grossePunkte);
    gross.setBold(true);
    m_wert->setFont(gross);
    m_innen->setContentsMargins(12, 8, 12, 8);
    m_innen->addWidget(name);
    m_innen->addWidget(m_wert);
    m_innen->addStretch();
    setAccessibleName(titel);
}

void ZahlKachel::setWert(const QString& wert, bool satz)
{
    m_wert->setText(wert);
    QFont font = m_wert->font();
    font.setPointSizeF(satz ? m_grossePunkte / 1.6 : m_grossePunkte);
    m_wert->setFont(font);
    m_wert->setWordWrap(satz);
    setAccessibleName(m_titel + QStringLiteral(": ") + wert);
}

void ZahlKachel::setErlaeuterung(const QString& text)
{
    setAccessibleDescription(text);
}

void ZahlKachel::fuegeHinzu(QWidget* widget)
{
    // The stretch from the constructor stays last: with title, value and stretch the count is 3,
    // so the first control goes in at index 2.
    m_innen->insertWidget(m_innen->count() - 1, widget, 0, Qt::AlignLeft);
}

void ZahlKachel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
}

void ZahlKachel::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void ZahlKachel::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}
