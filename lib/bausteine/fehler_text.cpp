/*
 * Keeps a message label's text, visibility and announcement in step through zeige, and its red in
 * step with the palette through changeEvent and faerben.
 */
#include "bausteine/fehler_text.h"

#include "bausteine/zugang.h"

#include <QEvent>

FehlerText::FehlerText(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    Zugang::setRolle(this, QAccessible::Notification);
    faerben();
}

void FehlerText::zeige(const QString& meldung)
{
    // Compared before setText, because afterwards both texts are equal.
    const bool neu = meldung != text();
    setText(meldung);
    if (meldung.isEmpty()) {
        hide();
        return;
    }
    // Showing announces it; one that was shown announces a changed text.
    if (isVisible() && neu)
        Zugang::melden(this);
    show();
}

QColor FehlerText::farbe(const QPalette& palette)
{
    const bool dunkel = palette.color(QPalette::Window).lightness() < 128;
    return dunkel ? QColor(0xff8a80) : QColor(0xb3261e);
}

void FehlerText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_faerbt)
        faerben();
}

void FehlerText::faerben()
{
    const QColor soll = farbe(palette());
    if (palette().color(QPalette::WindowText) == soll)
        return;
    // setPalette sends a PaletteChange into changeEvent before it returns; the flag stops that
    // from calling faerben again.
    m_faerbt = true;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, soll);
    setPalette(p);
    m_faerbt = false;
}
