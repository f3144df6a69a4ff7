#include "bausteine/message_bar.h"

#include "bausteine/zugang.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

MessageBar::MessageBar(QWidget* parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_aktion(new QPushButton(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("messageBar"));
    Zugang::setRolle(this, QAccessible::Notification);
    setAutoFillBackground(true);
    // The bar keeps the same dark look in both themes, as message bars usually do.
    setStyleSheet(QStringLiteral(
        "#messageBar { background: #323232; border-radius: 4px; }"
        "#messageBar QLabel { color: #f5f5f5; }"
        "#messageBar QPushButton { color: #ffd54f; background: transparent; border: 1px solid transparent;"
        " border-radius: 3px; padding: 4px 10px; font-weight: bold; }"
        "#messageBar QPushButton:hover { background: #484848; }"
        "#messageBar QPushButton:focus { border-color: #ffd54f; }"));
    m_label->setObjectName(QStringLiteral("messageText"));
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_aktion->setObjectName(QStringLiteral("meldungsAktion"));
    m_aktion->setCursor(Qt::PointingHandCursor);
    m_aktion->hide();
    connect(m_aktion, &QPushButton::clicked, this, [this] {
        // The callback is taken out first because verbergen() clears m_ausloesen. It runs last, so
        // an action that calls zeige() keeps its new message on screen.
        const auto ausloesen = std::move(m_ausloesen);
        m_ausloesen = nullptr;
        verbergen();
        if (ausloesen)
            ausloesen();
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_aktion, 0, Qt::AlignVCenter);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &MessageBar::verbergen);
    hide();
}

void MessageBar::zeige(const QString& message, const QString& detail, std::optional<MeldungsAktion> aktion)
{
    m_label->setText(message);
    m_label->setToolTip(detail.isEmpty() ? QString() : QStringLiteral("Technische Angabe: ") + detail);
    m_ausloesen = aktion ? aktion->ausloesen : nullptr;
    m_aktion->setText(aktion ? aktion->text : QString());
    m_aktion->setAccessibleName(!aktion ? QString() : aktion->name.isEmpty() ? aktion->text : aktion->name);
    m_aktion->setVisible(aktion.has_value());
    // The notification's name is what a reader speaks when it shows.
    setAccessibleName(message);
    anordnen();
    const bool warSichtbar = isVisible();
    show();
    raise();
    m_timer->start(aktion ? anzeigeDauerMitAktionMs : anzeigeDauerMs);
    // Showing announces it; a bar already shown announces the new message.
    if (warSichtbar)
        Zugang::melden(this);
    fokusBeobachten(true);
}

void MessageBar::verbergen()
{
    fokusBeobachten(false);
    m_timer->stop();
    m_ausloesen = nullptr;
    // Gone, it has nothing left to say to whoever walks the window.
    setAccessibleName(QString());
    m_aktion->hide();
    hide();
}

// Until the user's next key or click, readers hear the message again after
// each focus report, so that it is the last thing said.
void MessageBar::fokusBeobachten(bool an)
{
    if (an == m_fokusBeobachtet || (an && !QAccessible::isActive()))
        return;
    m_fokusBeobachtet = an;
    if (an) {
        qApp->installEventFilter(this);
        Zugang::nachFokusWiederholen(this);
    } else {
        qApp->removeEventFilter(this);
        Zugang::nachFokusWiederholen(nullptr);
    }
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // The user moves on: the focus that follows is their own.
        fokusBeobachten(false);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

QString MessageBar::text() const
{
    // isHidden() asks about the bar itself, so the text is also returned while the parent is not
    // on screen.
    return isHidden() ? QString() : m_label->text();
}

QString MessageBar::detail() const
{
    return isHidden() ? QString() : m_label->toolTip();
}

QString MessageBar::aktionsText() const
{
    return isHidden() || m_aktion->isHidden() ? QString() : m_aktion->text();
}

void MessageBar::setRechtsFreihalten(int breite)
{
    m_rechtsFrei = qMax(0, breite);
    // A hidden bar needs no layout now; the next zeige() does it.
    if (isVisible())
        anordnen();
}

void MessageBar::anordnen()
{
    if (!parentWidget())
        return;
    const int rand = 12;
    const int verfuegbar = parentWidget()->width() - 2 * rand;
    int breite = qMin(verfuegbar, 720);
    int links = (parentWidget()->width() - breite) / 2;
    // Centred when that leaves the corner free; otherwise it starts at the left
    // margin and stops short of the corner.
    const int frei = m_rechtsFrei > 0 ? m_rechtsFrei + rand : 0;
    // With a parent 1000 wide and 200 kept free, the centred bar would run from 140 to 860, past
    // 788. It moves to 12 and keeps its 720, ending at 732. In a parent 600 wide it shrinks to 376
    // and ends at 388.
    if (links + breite > parentWidget()->width() - frei) {
        links = rand;
        breite = qMin(breite, parentWidget()->width() - frei - rand);
    }
    breite = qMax(breite, 120);
    // isVisibleTo() is true for a button that would show with the bar, so this also works before
    // show().
    const int aktionsBreite = m_aktion->isVisibleTo(this) ? m_aktion->sizeHint().width() + 12 : 0;
    // 28 is the layout's left and right margin, and the 12 added above its spacing. The fixed
    // width must be set before the height is read, since the wrapped text decides it.
    m_label->setFixedWidth(qMax(breite - 28 - aktionsBreite, 50));
    adjustSize();
    const int hoehe = sizeHint().height();
    move(links, parentWidget()->height() - hoehe - rand);
    resize(breite, hoehe);
}
