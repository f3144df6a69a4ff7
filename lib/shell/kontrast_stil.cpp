/*
 * Lets Fusion paint a control, then lays a contrast outline or focus ring over it. The drawing
 * overrides share one pattern: FokusImmer adjusts the option's state, the base style paints, and
 * the outline follows in a colour chosen from that state. Fusion's focus rectangle alone is
 * replaced outright. Scroll areas need two things besides: polish() makes this style their event
 * filter, so that a focus change repaints them, and pixelMetric() widens the frame of text edits
 * to fit the ring.
 */
#include "shell/kontrast_stil.h"

#include "bausteine/kontrast_farben.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

namespace {

QColor umrissFarbe(const QStyleOption* option)
{
    // Tested first, so a disabled control gets the disabled colour even if its state still carries
    // State_HasFocus.
    if (!(option->state & QStyle::State_Enabled))
        return option->palette.color(QPalette::Disabled, QPalette::WindowText);
    if (option->state & QStyle::State_HasFocus)
        return KontrastFarben::fokus(option->palette);
    return KontrastFarben::rahmen(option->palette);
}

// Qt's styles show the focus only after a key has moved it (a dialog's first
// button, a click into a field); here it shows whenever a control has it.
class FokusImmer {
public:
    // Changes the caller's option in place: a copy as plain QStyleOption would lose the fields of
    // its subclass, which the base style reads. The destructor restores the state, so the object
    // must live until the painting is done.
    explicit FokusImmer(const QStyleOption* option)
        : m_option(const_cast<QStyleOption*>(option))
        , m_vorher(option->state)
    {
        if (m_option->state & QStyle::State_HasFocus)
            m_option->state |= QStyle::State_KeyboardFocusChange;
    }
    ~FokusImmer() { m_option->state = m_vorher; }
    FokusImmer(const FokusImmer&) = delete;
    FokusImmer& operator=(const FokusImmer&) = delete;

private:
    QStyleOption* m_option;
    QStyle::State m_vorher;
};

bool hatFokus(const QStyleOption* option)
{
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_Enabled);
}

void umriss(QPainter* painter, const QRectF& rect, const QColor& farbe, qreal breite, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(farbe, breite));
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width and the line stays
    // within rect: 1 px at width 2, 0.5 px at width 1.
    const qreal h = breite / 2;
    painter->drawRoundedRect(rect.adjusted(h, h, -h, -h), radius, radius);
    painter->restore();
}

} // namespace

// The proxy style takes ownership of the Fusion style created here.
KontrastStil::KontrastStil()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool KontrastStil::istDunkel(const QPalette& palette)
{
    return KontrastFarben::istDunkel(palette);
}

void KontrastStil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // Returns before the base call, so the two rings never show together. Grown by 1 here and
    // pulled in by 1 in umriss(), the line runs centred on option->rect, half of it outside.
    if (element == PE_FrameFocusRect) {
        // A clear ring, not Fusion's faint frame.
        umriss(painter, QRectF(option->rect).adjusted(-1, -1, 1, 1), KontrastFarben::fokus(option->palette),
               2, 3);
        return;
    }
    const FokusImmer fokus(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Without a widget the cast gives null and focusPolicy() is not reached. Scroll areas that
    // cannot take the focus keep Fusion's frame.
    const bool textFeld = element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget) &&
                          widget->focusPolicy() != Qt::NoFocus;
    const QRectF r(option->rect);
    switch (element) {
    case PE_FrameLineEdit:
        umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    case PE_IndicatorCheckBox:
        // With the focus the box itself becomes the ring: a check box without
        // text (on the cards) has no room around its box for one.
        umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    case PE_IndicatorRadioButton:
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(umrissFarbe(option), option->state & State_HasFocus ? 2 : 1));
        painter->setBrush(Qt::NoBrush);
        // The inset leaves room for half the pen: the 2 px ring ends 0.5 px inside r, the 1 px
        // outline a full pixel.
        painter->drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
        break;
    default:
        if (textFeld)
            umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    }
}

void KontrastStil::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const FokusImmer fokus(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A combo box has its outline without the focus too; tool buttons and spin boxes get only the
    // ring.
    if (control == CC_ComboBox)
        umriss(painter, QRectF(option->rect), umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 3);
    else if ((control == CC_ToolButton || control == CC_SpinBox) && hatFokus(option))
        umriss(painter, QRectF(option->rect), KontrastFarben::fokus(option->palette), 2, 3);
}

void KontrastStil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const FokusImmer fokus(option);
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && hatFokus(option))
        umriss(painter, QRectF(option->rect), KontrastFarben::fokus(option->palette), 2, 3);
}

int KontrastStil::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A text field's content covers all but its frame: the frame must be as
    // wide as the ring, or the ring shows only one pixel deep.
    if (metric == PM_DefaultFrameWidth &&
        (qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)))
        return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void KontrastStil::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A scroll area paints its frame, and with it the ring, only when asked.
    if (qobject_cast<QAbstractScrollArea*>(widget))
        widget->installEventFilter(this);
}

// Mirrors polish(), so a widget that changes to another style no longer sends its events here.
void KontrastStil::unpolish(QWidget* widget)
{
    if (qobject_cast<QAbstractScrollArea*>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool KontrastStil::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because polish() installs this filter on scroll areas only.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        static_cast<QWidget*>(watched)->update();
    return QProxyStyle::eventFilter(watched, event);
}
