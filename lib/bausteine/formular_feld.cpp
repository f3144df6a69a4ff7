#include "bausteine/formular_feld.h"

#include "bausteine/fehler_text.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/info_button.h"
#include "bausteine/kurz_text.h"
#include "bausteine/symbol_bild.h"
#include "bausteine/zahl_text.h"
#include "bausteine/zugang.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QFont kleiner(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.88);
    return font;
}

} // namespace

FormularFeld::FormularFeld(const FeldArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
    , m_symbol(new SymbolBild(art.symbol, this))
    , m_label(new QLabel(art.label, this))
    , m_fehler(new FehlerText(this))
{
    setObjectName(art.objektName);
    QWidget* eingabe = nullptr;
    switch (art.eingabe) {
    case FeldArt::Eingabe::Zeile: {
        if (art.formatierer) {
            auto* formatiert = new FormattedLineEdit(this);
            formatiert->setFormatter(art.formatierer);
            m_zeile = formatiert;
        } else {
            m_zeile = new QLineEdit(this);
        }
        if (art.maxLaenge > 0)
            m_zeile->setMaxLength(art.maxLaenge);
        if (art.nurZiffern)
            m_zeile->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_zeile));
        m_zeile->setPlaceholderText(art.hinweis);
        m_zeile->setClearButtonEnabled(false);
        connect(m_zeile, &QLineEdit::textChanged, this, &FormularFeld::laengeNachfuehren);
        connect(m_zeile, &QLineEdit::textChanged, this, &FormularFeld::zaehlerAktualisieren);
        connect(m_zeile, &QLineEdit::textChanged, this, &FormularFeld::bearbeitet);
        connect(m_zeile, &QLineEdit::returnPressed, this, &FormularFeld::bestaetigt);
        eingabe = m_zeile;
        break;
    }
    case FeldArt::Eingabe::Mehrzeilig: {
        m_mehrzeilig = new QPlainTextEdit(this);
        // Enter makes a new line here; Tab leaves the field.
        m_mehrzeilig->setTabChangesFocus(true);
        m_mehrzeilig->setPlaceholderText(art.hinweis);
        const int zeile = m_mehrzeilig->fontMetrics().lineSpacing();
        m_mehrzeilig->setFixedHeight(qMax(1, art.zeilen) * zeile +
                                     2 * int(m_mehrzeilig->document()->documentMargin()) +
                                     2 * m_mehrzeilig->frameWidth() + 2);
        connect(m_mehrzeilig, &QPlainTextEdit::textChanged, this, &FormularFeld::zaehlerAktualisieren);
        connect(m_mehrzeilig, &QPlainTextEdit::textChanged, this, &FormularFeld::bearbeitet);
        eingabe = m_mehrzeilig;
        break;
    }
    case FeldArt::Eingabe::Auswahl:
        m_auswahl = new QComboBox(this);
        m_auswahl->addItems(art.auswahl);
        m_auswahl->setPlaceholderText(art.hinweis);
        m_auswahl->setCurrentIndex(-1);
        connect(m_auswahl, &QComboBox::currentIndexChanged, this, &FormularFeld::bearbeitet);
        eingabe = m_auswahl;
        break;
    }
    eingabe->setObjectName(art.objektName + QStringLiteral("Eingabe"));
    eingabe->setAccessibleName(art.label);
    // Not below the fixed height of a multi-line field, which that would undo.
    if (!m_mehrzeilig)
        eingabe->setMinimumHeight(32);
    m_label->setBuddy(eingabe);
    m_label->setObjectName(art.objektName + QStringLiteral("Label"));

    m_fehler->setObjectName(art.objektName + QStringLiteral("Fehler"));
    m_fehler->setFont(kleiner(m_fehler->font()));
    m_fehler->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(3);
    layout->setColumnMinimumWidth(0, 24);
    layout->addWidget(m_label, 0, 1, 1, 2);
    layout->addWidget(m_symbol, 1, 0, Qt::AlignVCenter);
    layout->addWidget(eingabe, 1, 1, 1, 2);
    layout->addWidget(m_fehler, 2, 1);
    layout->setColumnStretch(1, 1);
    if (art.maxLaenge > 0) {
        m_zaehler = new QLabel(this);
        m_zaehler->setObjectName(art.objektName + QStringLiteral("Zaehler"));
        m_zaehler->setFont(kleiner(m_zaehler->font()));
        m_zaehler->setForegroundRole(QPalette::PlaceholderText);
        m_zaehler->setAlignment(Qt::AlignRight | Qt::AlignTop);
        layout->addWidget(m_zaehler, 2, 2, Qt::AlignRight | Qt::AlignTop);
        zaehlerAktualisieren();
    }
    if (m_zeile || m_mehrzeilig) {
        m_lang = new QWidget(this);
        m_lang->setObjectName(art.objektName + QStringLiteral("Lang"));
        m_langHinweis = new QLabel(m_lang);
        m_langHinweis->setFont(kleiner(m_langHinweis->font()));
        m_langHinweis->setWordWrap(true);
        m_leeren = new QPushButton(QStringLiteral("Text leeren"), m_lang);
        m_leeren->setObjectName(art.objektName + QStringLiteral("Leeren"));
        m_leeren->setToolTip(QStringLiteral("Den gespeicherten Text durch einen leeren ersetzen, der sich "
                                            "bearbeiten lässt (erst Speichern ändert ihn)"));
        connect(m_leeren, &QPushButton::clicked, this, [this] {
            setzeLangenText(std::nullopt);
            zeigeInEingabe(QString());
            this->eingabe()->setFocus(Qt::OtherFocusReason);
        });
        auto* langLayout = new QHBoxLayout(m_lang);
        langLayout->setContentsMargins(0, 0, 0, 0);
        langLayout->addWidget(m_langHinweis, 1);
        langLayout->addWidget(m_leeren, 0, Qt::AlignTop);
        layout->addWidget(m_lang, 3, 1, 1, 2);
        m_lang->hide();
    }
    if (!art.infoText.isEmpty()) {
        m_info = new InfoButton(art.infoText, art.infoName, this);
        m_info->setObjectName(art.objektName + QStringLiteral("Info"));
        m_info->hilfeFuer(this);
        layout->addWidget(m_info, 1, 3, Qt::AlignVCenter);
    } else {
        // An empty column takes no spacing, so a placeholder keeps every input
        // the same width, with or without an icon at its end.
        auto* platzhalter = new QWidget(this);
        platzhalter->setFixedSize(36, 1);
        layout->addWidget(platzhalter, 1, 3);
    }
    Zugang::ordneNachLayout(this);
}

QString FormularFeld::text() const
{
    if (m_langerText)
        return *m_langerText;
    if (m_zeile)
        return m_zeile->text();
    if (m_mehrzeilig)
        return m_mehrzeilig->toPlainText();
    return m_auswahl->currentIndex() < 0 ? QString() : m_auswahl->currentText();
}

void FormularFeld::setText(const QString& text)
{
    // A check that runs while the user types only judges; rewriting the text
    // (19,20 to 19.20, say) is for saving.
    if (m_prueftLaufend)
        return;
    if (m_auswahl) {
        m_auswahl->setCurrentIndex(m_auswahl->findText(text, Qt::MatchExactly));
        return;
    }
    if (text.size() > langerText) {
        setzeLangenText(text);
        zeigeInEingabe(KurzText::anzeige(text, KurzText::zeile));
        return;
    }
    setzeLangenText(std::nullopt);
    zeigeInEingabe(text);
}

void FormularFeld::zeigeInEingabe(const QString& text)
{
    if (m_zeile) {
        // A stored value longer than the limit is shown whole; the limit only
        // keeps the user from typing more (see laengeNachfuehren).
        // Each change is news to a screen reader (a moved caret counts as the
        // focus there), so what is already so is left alone.
        const int grenze = int(std::max<qsizetype>(m_art.maxLaenge, text.size()));
        if (m_art.maxLaenge > 0 && m_zeile->maxLength() != grenze)
            m_zeile->setMaxLength(grenze);
        if (m_zeile->text() != text)
            m_zeile->setText(text);
        // A long value shows from its beginning, not from its end.
        if (m_zeile->cursorPosition() != 0)
            m_zeile->setCursorPosition(0);
    } else if (m_mehrzeilig) {
        if (m_mehrzeilig->toPlainText() != text)
            m_mehrzeilig->setPlainText(text);
        m_mehrzeilig->moveCursor(QTextCursor::Start);
    }
}

void FormularFeld::setzeLangenText(std::optional<QString> text)
{
    const bool lang = text.has_value();
    if (lang)
        m_langHinweis->setText(QStringLiteral("Gespeicherter Text mit %1 Zeichen, zu lang, um ihn hier zu "
                                              "bearbeiten. Er bleibt beim Speichern unverändert.")
                                   .arg(zahlText(text->size())));
    m_langerText = std::move(text);
    m_lang->setVisible(lang);
    if (m_zeile)
        m_zeile->setReadOnly(lang);
    else
        m_mehrzeilig->setReadOnly(lang);
    eingabe()->setAccessibleDescription(lang ? m_langHinweis->text() : fehler());
}

QString FormularFeld::pruefen()
{
    const QString meldung = m_art.pruefung ? m_art.pruefung(text()) : QString();
    setFehler(meldung);
    return meldung;
}

QString FormularFeld::fehler() const
{
    return m_fehler->text();
}

void FormularFeld::setFehler(const QString& meldung)
{
    m_fehler->zeige(meldung);
    // A screen reader reads the message together with the field.
    eingabe()->setAccessibleDescription(meldung);
    // Only a failed check keeps the field under watch; clearing the message
    // from outside (a reset) ends it.
    if (!m_prueftLaufend)
        m_nachpruefen = !meldung.isEmpty();
    update();
}

QColor FormularFeld::fehlerRahmenFarbe(const QPalette& palette)
{
    return FehlerText::farbe(palette);
}

void FormularFeld::bearbeitet()
{
    if (!m_nachpruefen || m_prueftLaufend)
        return;
    m_prueftLaufend = true;
    pruefen();
    m_prueftLaufend = false;
}

void FormularFeld::paintEvent(QPaintEvent*)
{
    if (fehler().isEmpty())
        return;
    // The outline lies just outside the input, in the gap the layout leaves
    // around it, so it does not depend on how the style draws the frame.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fehlerRahmenFarbe(palette()), 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF rahmen = QRectF(eingabe()->geometry()).adjusted(-1, -1, 1, 1);
    painter.drawRoundedRect(rahmen, 4, 4);
}

void FormularFeld::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The counter's message colour follows a switch between light and dark.
    if (event->type() == QEvent::PaletteChange)
        zaehlerAktualisieren();
}

QString FormularFeld::label() const
{
    return m_label->text();
}

QWidget* FormularFeld::eingabe() const
{
    if (m_zeile)
        return m_zeile;
    if (m_mehrzeilig)
        return m_mehrzeilig;
    return m_auswahl;
}

void FormularFeld::setSymbol(Symbol symbol)
{
    m_symbol->setSymbol(symbol);
}

void FormularFeld::laengeNachfuehren()
{
    // What the user shortens of an over-long value cannot be typed again
    // beyond the limit; the rest is never cut.
    if (m_zeile && m_art.maxLaenge > 0) {
        const int erlaubt = int(std::max<qsizetype>(m_art.maxLaenge, m_zeile->text().size()));
        if (erlaubt < m_zeile->maxLength())
            m_zeile->setMaxLength(erlaubt);
    }
}

bool FormularFeld::ueberGrenze() const
{
    return m_art.maxLaenge > 0 && text().size() > m_art.maxLaenge;
}

void FormularFeld::zaehlerAktualisieren()
{
    if (!m_zaehler)
        return;
    m_zaehler->setText(QStringLiteral("%1/%2").arg(text().size()).arg(m_art.maxLaenge));
    // Over the limit the counter takes the colour of a message, so the excess
    // is seen; the value itself stays as stored.
    const bool ueber = ueberGrenze();
    QPalette palette = m_zaehler->palette();
    palette.setColor(QPalette::WindowText, FehlerText::farbe(this->palette()));
    m_zaehler->setPalette(palette);
    m_zaehler->setForegroundRole(ueber ? QPalette::WindowText : QPalette::PlaceholderText);
    m_zaehler->setToolTip(
        ueber ? QStringLiteral("Der gespeicherte Text ist länger als die %1 Zeichen, die "
                               "sich eingeben lassen. Er bleibt erhalten, bis er gekürzt wird.")
                    .arg(m_art.maxLaenge)
              : QString());
}
