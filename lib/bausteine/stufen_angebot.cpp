#include "bausteine/stufen_angebot.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/dauer_stufe.h"
#include "bausteine/id_auswahl.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

StufenAngebot::StufenAngebot(IdAuswahl* entgelt, DatumZeitFeld* beginn, DatumZeitFeld* ende,
                             Entgelte entgelte, QWidget* parent)
    : QWidget(parent)
    , m_entgelt(entgelt)
    , m_beginn(beginn)
    , m_ende(ende)
    , m_entgelte(std::move(entgelte))
    , m_text(new QLabel(this))
    , m_knopf(new QPushButton(QStringLiteral("&Übernehmen"), this))
{
    setObjectName(QStringLiteral("stufenAngebot"));
    m_text->setObjectName(QStringLiteral("stufenAngebotText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_knopf->setObjectName(QStringLiteral("stufenUebernehmenButton"));
    m_knopf->setMinimumHeight(30);

    auto* layout = new QHBoxLayout(this);
    // In line with the input above (FeldRahmen): past the symbol column, and
    // clear of the column its fields keep free at their end.
    layout->setContentsMargins(36, 0, 48, 0);
    layout->setSpacing(12);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_knopf, 0, Qt::AlignVCenter);

    connect(m_knopf, &QPushButton::clicked, this, &StufenAngebot::uebernehmen);
    // Alt+Ü, a click or Tab gives the button the keyboard, which goes away
    // with it: the keyboard goes back to where it came from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* vorher, QWidget* jetzt) {
        if (jetzt == m_knopf && vorher != m_knopf)
            m_vorherFokus = vorher;
    });
    connect(m_entgelt, &IdAuswahl::currentIndexChanged, this, &StufenAngebot::aktualisieren);
    for (DatumZeitFeld* feld : {m_beginn, m_ende})
        connect(feld, &DatumZeitFeld::wertGeaendert, this, &StufenAngebot::aktualisieren);
    hide();
}

QString StufenAngebot::frage(int minuten, const DropDownEntgelte& entgelt)
{
    return QStringLiteral("Dauer %1 Min.: „%2 | %3“ übernehmen?")
        .arg(minuten)
        .arg(entgelt.gruppe, entgelt.artDesDienstes);
}

void StufenAngebot::aktualisieren()
{
    m_angebot.reset();
    const std::optional<qint64> gewaehlt = m_entgelt->gewaehlteId();
    const std::optional<QDateTime> von = m_beginn->wert();
    const std::optional<QDateTime> bis = m_ende->wert();
    int minuten = 0;
    if (gewaehlt && von && bis) {
        minuten = int(qBound(qint64(0), von->msecsTo(*bis) / 60000, qint64(100000)));
        m_angebot = DauerStufe::bessere(m_entgelte(), *gewaehlt, minuten);
    }
    if (m_angebot) {
        const QString text = frage(minuten, *m_angebot);
        m_text->setText(text);
        m_knopf->setToolTip(QStringLiteral("„%1 | %2“ für diesen Diensteinsatz wählen (Alt+Ü)")
                                .arg(m_angebot->gruppe, m_angebot->artDesDienstes));
        m_knopf->setAccessibleDescription(text);
    }
    setVisible(m_angebot.has_value());
}

void StufenAngebot::uebernehmen()
{
    if (!m_angebot)
        return;
    // As if chosen in the drop-down: the screen hears of it the same way.
    const bool hatteFokus = m_knopf->hasFocus();
    m_entgelt->waehleIdAlsNutzer(m_angebot->entgeltId);
    if (hatteFokus)
        (m_vorherFokus && m_vorherFokus->isVisible() ? m_vorherFokus.data() : m_entgelt)
            ->setFocus(Qt::OtherFocusReason);
}
