#include "bausteine/datum_zeit_feld.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/datum_text.h"
#include "bausteine/datum_zeit_auswahl.h"
#include "bausteine/fehler_text.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/symbol_button.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString eingabeFormat = QStringLiteral("dd.MM.yyyy HH:mm");
const QString uhrzeitFormat = QStringLiteral("HH:mm");
const QString maskenHinweis = QStringLiteral("tt.mm.jjjj hh:mm");

QDateTime aufMinuten(const QDateTime& wert)
{
    return QDateTime(wert.date(), QTime(wert.time().hour(), wert.time().minute()));
}

void platzHalten(QWidget* widget)
{
    // Buttons that come and go must not make the input jump.
    QSizePolicy politik = widget->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politik);
}

} // namespace

DatumZeitFeld::DatumZeitFeld(QWidget* parent)
    : QWidget(parent)
{
    m_eingabe = new FormattedLineEdit(this);
    m_eingabe->setObjectName(QStringLiteral("eingabe"));
    m_eingabe->setFormatter(MaskFormatter::datumZeitMaske());
    // What is shown without the focus is the worded date, not mask input.
    m_eingabe->setAcceptDrops(false);
    m_eingabe->setToolTip(QStringLiteral("Datum und Uhrzeit als tt.mm.jjjj hh:mm eingeben; F4 oder "
                                         "Alt+Pfeil nach unten öffnet den Kalender, Strg+Rücktaste "
                                         "löscht die Eingabe"));
    m_eingabe->installEventFilter(this);

    m_loeschen = new SymbolButton(Symbol::Kreuz, QStringLiteral("Eingabe löschen (Strg+Rücktaste)"), this);
    m_loeschen->setObjectName(QStringLiteral("loeschen"));
    m_waehlen = new SymbolButton(Symbol::Kalender,
                                 QStringLiteral("Datum und Uhrzeit wählen (F4, Alt+Pfeil nach unten)"), this);
    m_waehlen->setObjectName(QStringLiteral("waehlen"));
    // Not Tab stops: a Tab after typing goes on to the next field, and a Space
    // typed there can never empty this one. The keys above do their work.
    for (SymbolButton* knopf : {m_loeschen, m_waehlen})
        knopf->setFocusPolicy(Qt::NoFocus);
    platzHalten(m_loeschen);

    m_fehler = new FehlerText(this);
    m_fehler->setObjectName(QStringLiteral("fehler"));
    m_fehler->hide();

    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    zeile->addWidget(m_eingabe, 1);
    zeile->addWidget(m_loeschen);
    zeile->addWidget(m_waehlen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(zeile);
    layout->addWidget(m_fehler);

    setFocusProxy(m_eingabe);
    RadSperre::schuetze(this);

    connect(m_eingabe, &QLineEdit::textEdited, this, &DatumZeitFeld::getippt);
    connect(m_waehlen, &QToolButton::clicked, this, &DatumZeitFeld::oeffneAuswahl);
    connect(m_loeschen, &QToolButton::clicked, this, &DatumZeitFeld::leeren);
    knoepfeAnpassen();
}

void DatumZeitFeld::setFeldName(const QString& name)
{
    QString feld = name;
    if (feld.endsWith(QLatin1Char(':')))
        feld.chop(1);
    setAccessibleName(feld);
    m_eingabe->setAccessibleName(feld);
    m_waehlen->setAccessibleName(QStringLiteral("Kalender für %1 öffnen").arg(feld));
    m_loeschen->setAccessibleName(QStringLiteral("%1 löschen").arg(feld));
}

void DatumZeitFeld::leeren()
{
    m_eingabe->setFocus(Qt::OtherFocusReason);
    m_eingabe->clear();
    m_eingabeMeldung.clear();
    knoepfeAnpassen();
    uebernehmeWert(std::nullopt);
    nachpruefen();
}

QDateTime DatumZeitFeld::kleinsterWert()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

QDateTime DatumZeitFeld::groessterWert()
{
    return QDateTime(QDate(2100, 1, 1), QTime(23, 59, 59, 999));
}

bool DatumZeitFeld::imBereich(const QDateTime& wert)
{
    return wert.isValid() && wert >= kleinsterWert() && wert <= groessterWert();
}

QString DatumZeitFeld::eingabeText(const QDateTime& wert)
{
    return wert.isValid() ? wert.toLocalTime().toString(eingabeFormat) : QString();
}

void DatumZeitFeld::setWert(const std::optional<QDateTime>& wert)
{
    m_wert = wert && wert->isValid() ? wert : std::nullopt;
    m_eingabeMeldung.clear();
    zeigeWert();
}

void DatumZeitFeld::setPlatzhalter(const QString& text)
{
    m_platzhalter = text;
    if (!m_eingabe->hasFocus())
        m_eingabe->setPlaceholderText(text);
}

void DatumZeitFeld::setUhrzeitBezug(Bezug bezug, const QString& ohneBezug)
{
    m_bezug = std::move(bezug);
    m_ohneBezug = ohneBezug;
    if (m_bezug) {
        m_eingabe->setFormatter(std::make_shared<UhrzeitOderDatumZeitMaske>());
        m_eingabe->setToolTip(QStringLiteral("Datum und Uhrzeit als tt.mm.jjjj hh:mm eingeben oder nur die "
                                             "Uhrzeit als hh:mm; F4 oder Alt+Pfeil nach unten öffnet den "
                                             "Kalender, Strg+Rücktaste löscht die Eingabe"));
    } else {
        m_eingabe->setFormatter(MaskFormatter::datumZeitMaske());
    }
}

void DatumZeitFeld::setPruefung(Pruefung pruefung)
{
    m_pruefung = std::move(pruefung);
}

QString DatumZeitFeld::pruefen()
{
    QString meldung = m_eingabeMeldung;
    if (meldung.isEmpty() && m_pruefung)
        meldung = m_pruefung(m_wert);
    setFehler(meldung);
    m_fehlerAusPruefung = !meldung.isEmpty();
    return meldung;
}

void DatumZeitFeld::nachpruefen()
{
    if (!m_fehlerAusPruefung)
        return;
    const QString meldung =
        !m_eingabeMeldung.isEmpty() ? m_eingabeMeldung : (m_pruefung ? m_pruefung(m_wert) : QString());
    // Only ever taken away here: a message must not change under the user's typing.
    if (meldung.isEmpty())
        setFehler(QString());
}

QString DatumZeitFeld::fehler() const
{
    return m_fehler->text();
}

void DatumZeitFeld::setFehler(const QString& meldung)
{
    m_fehlerAusPruefung = false;
    m_fehler->zeige(meldung);
    m_eingabe->setAccessibleDescription(meldung);
}

void DatumZeitFeld::oeffneAuswahl()
{
    if (m_auswahl)
        return;
    // An empty field keeps empty until a value is taken: a cancelled calendar
    // must not leave the current time behind as a value nobody chose.
    const QDateTime ausgang = m_wert ? m_wert->toLocalTime() : aufMinuten(QDateTime::currentDateTime());
    const QDateTime start = std::clamp(ausgang, kleinsterWert(), aufMinuten(groessterWert()));
    m_auswahl = new DatumZeitAuswahl(start, kleinsterWert(), groessterWert(), this);
    m_auswahl->setTippenGehtZurueck(m_auswahlPerKlick);
    m_auswahlPerKlick = false;
    connect(m_auswahl, &DatumZeitAuswahl::uebernommen, this, [this](const QDateTime& gewaehlt) {
        if (!imBereich(gewaehlt))
            return;
        m_eingabeMeldung.clear();
        uebernehmeWert(gewaehlt);
        zeigeWert();
        nachpruefen();
    });
    connect(m_auswahl, &DatumZeitAuswahl::geschlossen, this,
            [this] { m_eingabe->setFocus(Qt::PopupFocusReason); });
    connect(m_auswahl, &DatumZeitAuswahl::getippt, this, [this](const QKeyEvent& taste) {
        // Typed into the calendar that a click opened: meant for the field.
        m_eingabe->setFocus(Qt::PopupFocusReason);
        QKeyEvent weiter(taste.type(), taste.key(), taste.modifiers(), taste.text());
        QCoreApplication::sendEvent(m_eingabe, &weiter);
    });
    m_auswahl->zeigeUnter(m_eingabe);
}

bool DatumZeitFeld::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_eingabe)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool altRunter = taste->key() == Qt::Key_Down && (taste->modifiers() & Qt::AltModifier);
        if (altRunter || (taste->key() == Qt::Key_F4 && taste->modifiers() == Qt::NoModifier)) {
            oeffneAuswahl();
            return true;
        }
        if (taste->key() == Qt::Key_Backspace && taste->modifiers() == Qt::ControlModifier) {
            leeren();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A click into the empty field offers the calendar at today, as the
        // button does; typing a digit there goes on in the field.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_wert &&
            m_eingabe->text().isEmpty() && !m_auswahl && isEnabled()) {
            m_auswahlPerKlick = true;
            oeffneAuswahl();
        }
        break;
    case QEvent::FocusIn:
        m_eingabe->setPlaceholderText(m_bezug ? QStringLiteral("hh:mm oder ") + maskenHinweis
                                              : maskenHinweis);
        zeigeWert();
        break;
    case QEvent::FocusOut:
        // The line edit's own context menu takes the focus for a moment; its
        // Paste must still find the typed form.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason && !m_auswahl)
            break;
        // Nor is a dialog over the window (the question before a twin is
        // stored) leaving the field: its text and selection stay for the
        // return, so the next value can still be typed over it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            verlassenWennDieTastenAnderswoZurueckkommen();
            break;
        }
        verlassen();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DatumZeitFeld::getippt(const QString& text)
{
    m_eingabeMeldung.clear();
    const std::optional<QDateTime> gelesen = text.isEmpty() ? std::nullopt : lies(text);
    knoepfeAnpassen();
    uebernehmeWert(gelesen);
    nachpruefen();
}

std::optional<QDateTime> DatumZeitFeld::lies(const QString& text)
{
    QDate datum;
    QTime zeit;
    const bool nurUhrzeit = m_bezug && text.size() == uhrzeitFormat.size() && text.at(2) == u':';
    if (nurUhrzeit) {
        zeit = QTime::fromString(text, uhrzeitFormat);
        const std::optional<QDateTime> bezug = m_bezug();
        if (zeit.isValid() && !bezug) {
            m_eingabeMeldung = m_ohneBezug;
            return std::nullopt;
        }
        if (zeit.isValid()) {
            const QDateTime ab = bezug->toLocalTime();
            datum = zeit < ab.time() ? ab.date().addDays(1) : ab.date();
        }
    } else if (text.size() == eingabeFormat.size()) {
        datum = QDate::fromString(text.left(10), QStringLiteral("dd.MM.yyyy"));
        zeit = QTime::fromString(text.mid(11), uhrzeitFormat);
    }
    const QDateTime zeitpunkt(datum, zeit);
    if (!datum.isValid() || !zeit.isValid())
        m_eingabeMeldung = m_bezug
                               ? QStringLiteral("Bitte Datum und Uhrzeit als tt.mm.jjjj hh:mm oder nur die "
                                                "Uhrzeit als hh:mm eingeben.")
                               : QStringLiteral("Bitte Datum und Uhrzeit als tt.mm.jjjj hh:mm eingeben.");
    else if (!zeitpunkt.isValid())
        // Well typed, yet the clocks skip it: the hour when summer time begins.
        m_eingabeMeldung = QStringLiteral("Diese Uhrzeit gibt es am %1 nicht: Die Uhren werden in "
                                          "dieser Nacht auf Sommerzeit vorgestellt.")
                               .arg(datum.toString(QStringLiteral("dd.MM.yyyy")));
    else if (!imBereich(zeitpunkt))
        m_eingabeMeldung = QStringLiteral("Nur Zeitpunkte vom 1. Januar 1900, 0:00 Uhr bis zum "
                                          "1. Januar 2100, 23:59 Uhr sind möglich.");
    else
        return zeitpunkt;
    return std::nullopt;
}

void DatumZeitFeld::uebernehmeWert(const std::optional<QDateTime>& wert)
{
    if (wert == m_wert)
        return;
    m_wert = wert;
    emit wertGeaendert(m_wert);
}

void DatumZeitFeld::verlassen()
{
    m_eingabe->setPlaceholderText(m_platzhalter);
    zeigeWert();
    emit eingabeGeprueft(m_eingabeMeldung);
}

void DatumZeitFeld::verlassenWennDieTastenAnderswoZurueckkommen()
{
    // The screen may move the keyboard on while its window is inactive (after
    // a series or a twin stored from this field, to the next start): Qt then
    // tells this field nothing more, and it would keep its typed form.
    if (m_aufRueckkehr)
        return;
    m_aufRueckkehr = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (!jetzt || jetzt->window() != window())
            return; // still in the dialog, or no window has the keyboard
        disconnect(std::exchange(m_aufRueckkehr, {}));
        if (jetzt != m_eingabe)
            verlassen();
    });
}

void DatumZeitFeld::zeigeWert()
{
    // Text that gives no value stays as typed, so that it can be corrected.
    // Text already shown is not set again: that would drop its selection; a
    // text selected whole stays selected in its other form, so the next
    // value is still typed over it.
    if (m_wert) {
        const QString text =
            m_eingabe->hasFocus() ? eingabeText(*m_wert) : DatumText::datumUndUhrzeit(*m_wert);
        if (m_eingabe->text() != text) {
            const bool ganzGewaehlt =
                !m_eingabe->text().isEmpty() && m_eingabe->selectedText() == m_eingabe->text();
            m_eingabe->setText(text);
            if (ganzGewaehlt)
                m_eingabe->selectAll();
        }
    } else if (!eingabeUngueltig()) {
        m_eingabe->clear();
    }
    knoepfeAnpassen();
}

void DatumZeitFeld::knoepfeAnpassen()
{
    m_loeschen->setVisible(!m_eingabe->text().isEmpty());
}
