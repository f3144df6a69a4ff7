/*
 * Builds and paints one card of a list: shortened texts on the left, three controls on the right.
 * The card changes no record itself; it passes clicks on as signals, and its owner tells by id()
 * which record is meant. Labels show what KurzText returns, while the names for screen readers are
 * made from the full texts.
 */
#include "bausteine/stammdaten_karte.h"

#include "bausteine/kurz_text.h"
#include "bausteine/symbol_button.h"
#include "bausteine/zugang.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString defaultBedeutung =
    QStringLiteral("Default: wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt");

} // namespace

StammdatenKarte::StammdatenKarte(qint64 id, const QString& titel, const QString& text, bool istDefault,
                                 QWidget* parent)
    : QFrame(parent)
    , m_id(id)
    , m_titel(new QLabel(KurzText::anzeige(titel, KurzText::zeile), this))
    , m_text(new QLabel(KurzText::anzeige(text, KurzText::zeile), this))
    , m_default(new QCheckBox(this))
    , m_bearbeiten(new SymbolButton(Symbol::Stift, QStringLiteral("Bearbeiten"), this))
    , m_loeschen(new SymbolButton(Symbol::Papierkorb, QStringLiteral("Löschen"), this))
{
    setObjectName(QStringLiteral("karte_%1").arg(id));
    Zugang::setRolle(this, QAccessible::ListItem);

    m_titel->setObjectName(QStringLiteral("kartenTitel"));
    // Record text is shown as typed; Qt would otherwise guess whether it is rich text and
    // interpret tags.
    m_titel->setTextFormat(Qt::PlainText);
    QFont font = m_titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.12);
    font.setBold(true);
    m_titel->setFont(font);
    m_titel->setWordWrap(true);

    m_text->setObjectName(QStringLiteral("kartenText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);

    m_default->setObjectName(QStringLiteral("defaultCheckBox"));
    m_default->setToolTip(defaultBedeutung);
    m_default->setChecked(istDefault);
    m_bearbeiten->setObjectName(QStringLiteral("bearbeitenButton"));
    m_loeschen->setObjectName(QStringLiteral("loeschenButton"));
    // Joins title and non-empty lines with commas: "Trauung" with "45 Min." and "80 Euro" below
    // becomes "Trauung, 45 Min., 80 Euro".
    QString ganz = titel;
    for (const QString& zeile : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ganz += QStringLiteral(", ") + zeile.trimmed();
    setZugangsNamen(ganz, titel);

    // clicked, unlike toggled, stays silent when code calls setChecked, so setting the box from a
    // record does not report a user's wish. The box has already switched when the signal arrives.
    connect(m_default, &QCheckBox::clicked, this, &StammdatenKarte::defaultGeklickt);
    connect(m_bearbeiten, &QToolButton::clicked, this, &StammdatenKarte::bearbeitenGeklickt);
    connect(m_loeschen, &QToolButton::clicked, this, &StammdatenKarte::loeschenGeklickt);

    auto* texte = new QVBoxLayout;
    texte->setSpacing(4);
    texte->addWidget(m_titel);
    texte->addWidget(m_text);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 10, 4);
    layout->setSpacing(4);
    layout->addLayout(texte, 1);
    layout->addWidget(m_default, 0, Qt::AlignVCenter);
    layout->addSpacing(6);
    layout->addWidget(m_bearbeiten, 0, Qt::AlignVCenter);
    layout->addWidget(m_loeschen, 0, Qt::AlignVCenter);
}

// The short name tells apart buttons that look the same on each card. The two buttons carry the
// whole text as description, while the check box keeps the explanation of what a default is.
void StammdatenKarte::setZugangsNamen(const QString& ganz, const QString& kurzName)
{
    const QString kurz = kurzName.trimmed();
    setAccessibleName(ganz);
    m_default->setAccessibleName(QStringLiteral("Default: ") + kurz);
    m_default->setAccessibleDescription(defaultBedeutung);
    m_bearbeiten->setAccessibleName(kurz + QStringLiteral(" bearbeiten"));
    m_loeschen->setAccessibleName(kurz + QStringLiteral(" löschen"));
    for (QWidget* knopf : {static_cast<QWidget*>(m_bearbeiten), static_cast<QWidget*>(m_loeschen)})
        knopf->setAccessibleDescription(ganz);
}

// Gives the label's text, so a shortened title comes back shortened.
QString StammdatenKarte::titel() const
{
    return m_titel->text();
}

QString StammdatenKarte::text() const
{
    return m_text->text();
}

QWidget* StammdatenKarte::teil(Teil teil) const
{
    switch (teil) {
    case Teil::Default:
        return m_default;
    case Teil::Bearbeiten:
        return m_bearbeiten;
    case Teil::Loeschen:
        return m_loeschen;
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Compares pointers, so a child inside a control does not count, and null gives nullopt because
// the three controls exist from construction on.
std::optional<StammdatenKarte::Teil> StammdatenKarte::teilVon(const QWidget* widget) const
{
    for (Teil t : {Teil::Default, Teil::Bearbeiten, Teil::Loeschen})
        if (teil(t) == widget)
            return t;
    return std::nullopt;
}

void StammdatenKarte::paintEvent(QPaintEvent*)
{
    // A raised card: lighter than the window in the dark theme, white in the light one.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lightness runs from 0 to 255, so the theme counts as dark in the lower half.
    const bool dunkel = palette().color(QPalette::Window).lightness() < 128;
    const QColor grund = palette().color(dunkel ? QPalette::Button : QPalette::Base);
    QColor rand = palette().color(QPalette::Mid);
    if (!dunkel)
        rand.setAlphaF(0.45f);
    painter.setPen(QPen(rand, 1));
    painter.setBrush(grund);
    // The 1 pixel pen is centred on the path; the half-pixel inset puts it wholly inside the
    // widget and on whole pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
