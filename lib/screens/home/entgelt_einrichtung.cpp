/*
 * Builds the row that offers two ways to a first pay rate, and the help text behind its
 * information symbol. The text exists once, in four pieces, from which both the plain and the rich
 * form are put together, so a change to a piece reaches both. The constructor hands both forms to
 * the information button and passes the clicks of the two push buttons on as the row's own
 * signals; what follows a click is up to whoever is connected.
 */
#include "screens/home/entgelt_einrichtung.h"

#include "bausteine/help_bubble.h"
#include "bausteine/info_button.h"
#include "shell/schriften.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString stueck1 = QStringLiteral("Pauschalvergütungen\n");
const QString stueck2 = QStringLiteral(
    "Entweder einen selbstdefinierten Eintrag hinzufügen:\nEs öffnet sich eine Eingabemaske, in der dann "
    "die Daten eingegeben werden können\n\noder:\nman importiert vorgefertigte Datensätze, welche dann in "
    "etwa wie folgt aussehen:\n");
const QString stueck3 =
    QStringLiteral("A | Hauptgottesdienst mit Taufe, 3,0h\n..| .\nC | Predigtgottesdienst, "
                   "2,0h\n..| ...\nA | Vokalchorprobe 90Min., 3,0h\n..| ...\n");
const QString stueck4 = QStringLiteral("\netc.\n\nDiese Importmöglichkeit besteht solange keinerlei "
                                       "Pauschalvergütung angelegt ist bzw besteht!😎");

// Escaping must come first: the entities and line break tags put in afterwards would otherwise be
// escaped too and show as text. With leerzeichenHalten each blank becomes a non-breaking one, so
// rich text neither folds runs of blanks nor wraps the sample rows there.
QString absatz(const QString& text, bool leerzeichenHalten = false)
{
    QString html = text.toHtmlEscaped();
    if (leerzeichenHalten)
        html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

QString EntgeltEinrichtung::hilfeText()
{
    return stueck1 + stueck2 + stueck3 + stueck4;
}

QString EntgeltEinrichtung::hilfeHtml()
{
    // The arg call belongs to its own literal only, so a percent sign in one of the pieces is not
    // taken for a placeholder.
    return QStringLiteral("<span style=\"color:#4CAF50; font-size:20pt; font-weight:500\">") +
           absatz(stueck1) + QStringLiteral("</span>") + absatz(stueck2) +
           QStringLiteral("<span style=\"font-family:'%1'; font-size:10pt; color:#2196F3\">")
               .arg(Schriften::robotoMono) +
           absatz(stueck3, true) + QStringLiteral("</span>") + absatz(stueck4);
}

EntgeltEinrichtung::EntgeltEinrichtung(QWidget* parent)
    : QWidget(parent)
    , m_zufuegen(new QPushButton(QStringLiteral("Zufügen"), this))
    , m_import(new QPushButton(QStringLiteral("Import"), this))
    , m_info(new InfoButton(hilfeText(), QStringLiteral("Hinweis zu den Pauschalvergütungen"), this))
{
    setObjectName(QStringLiteral("entgeltEinrichtung"));
    m_zufuegen->setObjectName(QStringLiteral("entgeltZufuegenButton"));
    m_zufuegen->setToolTip(QStringLiteral("Eine eigene Pauschalvergütung anlegen"));
    m_import->setObjectName(QStringLiteral("entgeltImportButton"));
    m_import->setToolTip(QStringLiteral("Die vorgefertigte Vergütungstabelle übernehmen"));
    m_info->setObjectName(QStringLiteral("entgeltInfoButton"));
    m_info->setHilfeHtml(hilfeHtml());
    m_info->hilfeFuer(this);
    auto* oder = new QLabel(QStringLiteral("oder"), this);
    for (QPushButton* knopf : {m_zufuegen, m_import}) {
        knopf->setMinimumHeight(34);
        // 28 pixels of air beyond the size hint: a hint of 70 gives at least 98.
        knopf->setMinimumWidth(knopf->sizeHint().width() + 28);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(36, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_zufuegen);
    layout->addWidget(oder);
    layout->addWidget(m_import);
    layout->addWidget(m_info);
    // The stretch takes the spare width and keeps the row together at its start.
    layout->addStretch();

    connect(m_zufuegen, &QPushButton::clicked, this, &EntgeltEinrichtung::zufuegen);
    connect(m_import, &QPushButton::clicked, this, &EntgeltEinrichtung::importieren);
}

HelpBubble* EntgeltEinrichtung::bubble() const
{
    return m_info->bubble();
}
