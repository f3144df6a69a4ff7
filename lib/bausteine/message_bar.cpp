#include "bausteine/message_bar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

MessageBar::MessageBar(QWidget* parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("messageBar"));
    setAccessibleName(QStringLiteral("Meldung"));
    setAutoFillBackground(true);
    // The bar keeps the same dark look in both themes, as message bars usually do.
    setStyleSheet(QStringLiteral("#messageBar { background: #323232; border-radius: 4px; }"
                                 "#messageBar QLabel { color: #f5f5f5; }"));
    m_label->setObjectName(QStringLiteral("messageText"));
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_label);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &MessageBar::verbergen);
    hide();
}

void MessageBar::zeige(const QString& message)
{
    m_label->setText(message);
    anordnen();
    show();
    raise();
    m_timer->start(anzeigeDauerMs);
    QAccessibleEvent event(m_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void MessageBar::verbergen()
{
    m_timer->stop();
    hide();
}

QString MessageBar::text() const
{
    return isHidden() ? QString() : m_label->text();
}

void MessageBar::anordnen()
{
    if (!parentWidget())
        return;
    const int rand = 12;
    const int breite = qMin(parentWidget()->width() - 2 * rand, 720);
    m_label->setFixedWidth(qMax(breite - 32, 50));
    adjustSize();
    const int hoehe = sizeHint().height();
    move((parentWidget()->width() - breite) / 2, parentWidget()->height() - hoehe - rand);
    resize(breite, hoehe);
}
