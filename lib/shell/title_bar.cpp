#include "shell/title_bar.h"

#include "bausteine/anwendungs_filter.h"
#include "bausteine/zugang.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

namespace {

// Whether a popup was open when the last Escape was pressed. A drop-down's
// list closes itself while Qt asks the focus widget about the key, before
// the shortcut runs, so the shortcut alone cannot tell any more.
class PopupBeiEscape : public QObject {
public:
    static bool warOffen()
    {
        const bool offen = instanz().m_offen;
        instanz().m_offen = false;
        return offen;
    }

    static void einrichten() { instanz(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Asked about one key press several times (the list closes at the
        // first); the release ends the press, so no answer outlives its key.
        if (event->type() == QEvent::ShortcutOverride) {
            const bool escape = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            if (!escape)
                m_offen = false;
            else if (QApplication::activePopupWidget())
                m_offen = true;
        } else if (event->type() == QEvent::KeyRelease) {
            m_offen = false;
        }
        return false;
    }

private:
    static PopupBeiEscape& instanz() { return *anwendungsFilter<PopupBeiEscape>(); }

    bool m_offen = false;
};

} // namespace

TitleBar::TitleBar(const QString& titel, bool mitZurueck, QWidget* parent)
    : QFrame(parent)
    , m_zurueck(new QToolButton(this))
    , m_titel(new QLabel(titel, this))
{
    setObjectName(QStringLiteral("titleBar"));
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(56);

    m_zurueck->setObjectName(QStringLiteral("zurueckButton"));
    // A plain arrow in the text colour reads well in both themes.
    m_zurueck->setText(QStringLiteral("←"));
    QFont pfeil = m_zurueck->font();
    pfeil.setPointSizeF(pfeil.pointSizeF() * 1.6);
    m_zurueck->setFont(pfeil);
    m_zurueck->setMinimumSize(40, 40);
    m_zurueck->setAutoRaise(true);
    m_zurueck->setToolTip(QStringLiteral("Zurück"));
    m_zurueck->setAccessibleName(QStringLiteral("Zurück"));
    m_zurueck->setVisible(mitZurueck);
    connect(m_zurueck, &QToolButton::clicked, this, &TitleBar::zurueck);

    if (mitZurueck) {
        // Escape and Alt+Left leave the screen, as the arrow does, wherever the
        // focus is inside the screen's frame.
        QWidget* bereich = parent ? parent : this;
        PopupBeiEscape::einrichten();
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back)}) {
            auto* shortcut = new QShortcut(keys, bereich);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, this, [this] {
                // A popup of the screen (a drop-down's list, a calendar, a
                // context menu) counts as inside it, so its keys reach this
                // shortcut too: the popup closes, the screen stays.
                if (PopupBeiEscape::warOffen()) {
                    // A drop-down closes its list itself, so that it knows.
                    if (QWidget* popup = QApplication::activePopupWidget()) {
                        if (auto* auswahl = qobject_cast<QComboBox*>(popup->parentWidget()))
                            auswahl->hidePopup();
                        else
                            popup->close();
                    }
                    return;
                }
                emit zurueck();
            });
        }
    }

    m_titel->setObjectName(QStringLiteral("titelLabel"));
    QFont font = m_titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setBold(true);
    m_titel->setFont(font);
    m_titel->setAccessibleName(titel);
    Zugang::setRolle(m_titel, QAccessible::Heading);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 16, 6);
    layout->setSpacing(8);
    layout->addWidget(m_zurueck);
    layout->addWidget(m_titel, 1);
}

void TitleBar::setTitel(const QString& titel)
{
    m_titel->setText(titel);
    m_titel->setAccessibleName(titel);
}

void TitleBar::fuegeAktionHinzu(QWidget* aktion)
{
    aktion->setParent(this);
    layout()->addWidget(aktion);
    aktion->show();
}

QString TitleBar::titel() const
{
    return m_titel->text();
}

void TitleBar::paintEvent(QPaintEvent* event)
{
    // Set off from the page by the theme's button colour and a hairline below;
    // painted from the current palette so a theme switch repaints it.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    QFrame::paintEvent(event);
}
