/*
 * Builds the modal dialog that asks for the last day and the interval of a series and hands both
 * back as a Wahl. Every change of the date or the interval runs aktualisieren(), which reads the
 * widgets afresh through letzterTag() and abstand(), lets DienstSerie::pruefe() judge them and
 * redraws the preview. accept() repeats that check and is the one place that puts up a message, so
 * the dialog ends as accepted only with a day that passed. Callers go through frage(), which reads
 * wahl() once exec() has returned.
 */
#include "dialoge/serien_dialog.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/datum_text.h"
#include "bausteine/dienst_serie.h"
#include "bausteine/fehler_text.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/zahl_text.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int dialogBreite = 460;
const QString tagFormat = QStringLiteral("dd.MM.yyyy");

// Reads the milliseconds as UTC and shows them in the machine's local time zone: 0 in Germany is 1
// January 1970, 01:00, not midnight.
QString wann(qint64 ms)
{
    const QDateTime zeit = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return DatumText::skeleton(zeit.date(), QStringLiteral("yMMMEd")) + QStringLiteral(", ") +
           DatumText::skeleton(zeit, QStringLiteral("Hm"));
}

} // namespace

SerienDialog::SerienDialog(const Dienst& erster, QWidget* parent)
    : QDialog(parent)
    , m_erster(erster)
    , m_datum(new FormattedLineEdit(this))
    , m_fehler(new FehlerText(this))
    , m_woechentlich(new QRadioButton(QStringLiteral("wöchentlich"), this))
    , m_zweiWochen(new QRadioButton(QStringLiteral("alle zwei Wochen"), this))
    , m_vorschau(new QLabel(this))
    , m_speichern(new QPushButton(QStringLiteral("Speichern"), this))
{
    setObjectName(QStringLiteral("serienDialog"));
    setWindowTitle(QStringLiteral("Speichern und wiederholen"));
    setModal(true);

    auto* titel = new QLabel(QStringLiteral("Speichern und wiederholen"), this);
    titel->setObjectName(QStringLiteral("dialogTitel"));
    QFont font = titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    titel->setFont(font);
    auto* erklaerung = new QLabel(
        QStringLiteral("Ab %1, am selben Wochentag zur selben Zeit.").arg(wann(erster.datumVon)), this);
    erklaerung->setObjectName(QStringLiteral("serienBeginn"));
    erklaerung->setWordWrap(true);

    auto* datumLabel = new QLabel(QStringLiteral("Bis einschließlich (tt.mm.jjjj)"), this);
    datumLabel->setBuddy(m_datum);
    m_datum->setObjectName(QStringLiteral("serienEnde"));
    m_datum->setAccessibleName(QStringLiteral("Bis einschließlich"));
    m_datum->setFormatter(datumMaske());
    m_datum->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    m_datum->setMinimumHeight(32);
    // Set before textChanged is connected further down, so this text triggers no refresh; the call
    // of aktualisieren() at the end of the constructor makes up for it.
    m_datum->setText(DienstSerie::vorschlag(erster, 1).toString(tagFormat));
    m_datum->selectAll();
    m_fehler->setObjectName(QStringLiteral("serienEndeFehler"));
    m_fehler->hide();

    m_woechentlich->setObjectName(QStringLiteral("woechentlich"));
    m_zweiWochen->setObjectName(QStringLiteral("alleZweiWochen"));
    m_woechentlich->setChecked(true);
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(m_woechentlich);
    gruppe->addButton(m_zweiWochen);
    m_vorschau->setObjectName(QStringLiteral("serienVorschau"));
    m_vorschau->setWordWrap(true);

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("abbruchButton"));
    m_speichern->setObjectName(QStringLiteral("speichernButton"));
    // Enter in the field stores the series: the day is what was asked for.
    m_speichern->setDefault(true);
    // Push buttons in a QDialog are auto-default, so this one would take over Enter as soon as it
    // had the focus.
    abbrechen->setAutoDefault(false);
    for (QPushButton* knopf : {abbrechen, m_speichern})
        knopf->setMinimumHeight(32);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // accept() is virtual, so the click ends up in SerienDialog::accept() and its check, although
    // the base class is named here.
    connect(m_speichern, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_datum, &QLineEdit::textChanged, this, &SerienDialog::aktualisieren);
    // One connection covers both choices: the button group is exclusive, so picking either button
    // toggles this one.
    connect(m_woechentlich, &QRadioButton::toggled, this, &SerienDialog::aktualisieren);

    auto* haeufigkeit = new QHBoxLayout;
    haeufigkeit->setSpacing(24);
    haeufigkeit->addWidget(m_woechentlich);
    haeufigkeit->addWidget(m_zweiWochen);
    haeufigkeit->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(m_speichern);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(titel);
    layout->addWidget(erklaerung);
    layout->addSpacing(6);
    layout->addWidget(datumLabel);
    layout->addWidget(m_datum);
    layout->addWidget(m_fehler);
    layout->addSpacing(4);
    layout->addLayout(haeufigkeit);
    layout->addWidget(m_vorschau);
    layout->addSpacing(6);
    layout->addLayout(knoepfe);
    setFixedWidth(dialogBreite);
    // Keeps the dialog's size limits in step with the layout, so there is room when the message
    // appears or the preview wraps.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_datum->setFocus();
    aktualisieren();
}

std::optional<SerienDialog::Wahl> SerienDialog::frage(QWidget* context, const Dienst& erster)
{
    SerienDialog dialog(erster, context);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.wahl();
}

// Meant to be read after an accepted dialog; before that an unreadable day comes out as a null
// QDate.
SerienDialog::Wahl SerienDialog::wahl() const
{
    return {letzterTag().value_or(QDate()), abstand()};
}

// An empty field, a half-typed day and one missing from the calendar, such as 31.02.2025, all give
// nullopt.
std::optional<QDate> SerienDialog::letzterTag() const
{
    const QDate tag = QDate::fromString(m_datum->text(), tagFormat);
    return tag.isValid() ? std::optional<QDate>(tag) : std::nullopt;
}

int SerienDialog::abstand() const
{
    return m_zweiWochen->isChecked() ? 2 : 1;
}

void SerienDialog::aktualisieren()
{
    // The line names what Speichern would store; a message stays until
    // the day passes.
    const std::optional<QDate> letzter = letzterTag();
    // A missing day is passed on as it is. pruefe() has to answer it with a message, because
    // letzter is dereferenced below once the result is empty.
    const bool gueltig = DienstSerie::pruefe(m_erster, letzter, abstand()).isEmpty();
    if (gueltig)
        m_fehler->zeige(QString());
    if (!gueltig) {
        m_vorschau->clear();
        return;
    }
    const QList<Dienst> termine = DienstSerie::termine(m_erster, *letzter, abstand());
    // The count includes the first service, hence "nur dieser" for one. last() needs a list with
    // at least one entry for whatever pruefe() lets through.
    m_vorschau->setText(termine.size() == 1
                            ? QStringLiteral("1 Diensteinsatz: nur dieser.")
                            : QStringLiteral("%1 Diensteinsätze, der letzte am %2.")
                                  .arg(zahlText(termine.size()), wann(termine.last().datumVon)));
}

void SerienDialog::accept()
{
    // Speichern stays enabled while the day is wrong, so the check has to happen here too.
    // Returning without QDialog::accept() keeps exec() running and the dialog open.
    const QString meldung = DienstSerie::pruefe(m_erster, letzterTag(), abstand());
    if (!meldung.isEmpty()) {
        m_fehler->zeige(meldung);
        m_datum->setFocus();
        m_datum->selectAll();
        return;
    }
    QDialog::accept();
}
