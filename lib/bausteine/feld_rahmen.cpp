#include "bausteine/feld_rahmen.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/fehler_text.h"
#include "bausteine/symbol_bild.h"
#include "bausteine/zugang.h"

#include <QGridLayout>
#include <QLabel>

namespace {

QFont kleiner(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.88);
    return font;
}

} // namespace

FeldRahmen::FeldRahmen(const QString& label, Symbol symbol, QWidget* eingabe, QWidget* parent)
    : QWidget(parent)
    , m_eingabe(eingabe)
    , m_label(new QLabel(label, this))
    , m_meldung(new FehlerText(this))
    , m_zaehler(new QLabel(this))
{
    // The frame becomes the parent and so deletes the input with itself.
    eingabe->setParent(this);
    eingabe->setMinimumHeight(32);
    // A name the caller has already given the input is kept.
    if (eingabe->accessibleName().isEmpty())
        eingabe->setAccessibleName(label);
    // A date-time field is a frame around its input; the input is what the
    // keyboard and a screen reader reach.
    if (auto* feld = qobject_cast<DatumZeitFeld*>(eingabe))
        feld->setFeldName(label);
    m_label->setBuddy(eingabe);
    m_meldung->setFont(kleiner(m_meldung->font()));
    // Hidden widgets take no room in the grid, so the row below the input stays closed until there
    // is a message or a counter.
    m_meldung->hide();
    m_zaehler->setFont(kleiner(m_zaehler->font()));
    m_zaehler->setForegroundRole(QPalette::PlaceholderText);
    m_zaehler->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_zaehler->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(3);
    layout->setColumnMinimumWidth(0, 24);
    layout->addWidget(m_label, 0, 1, 1, 2);
    layout->addWidget(new SymbolBild(symbol, this), 1, 0, Qt::AlignVCenter);
    layout->addWidget(eingabe, 1, 1, 1, 2);
    layout->addWidget(m_meldung, 2, 1);
    layout->addWidget(m_zaehler, 2, 2, Qt::AlignRight | Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    // The same end column as the master-data fields keep for their info icon.
    auto* platzhalter = new QWidget(this);
    platzhalter->setFixedSize(36, 1);
    layout->addWidget(platzhalter, 1, 3);
    Zugang::ordneNachLayout(this);
}

void FeldRahmen::setMeldung(const QString& meldung)
{
    // The label must have the new text before beschreiben reads it back.
    m_meldung->zeige(meldung);
    beschreiben();
}

void FeldRahmen::beschreiben()
{
    // What is written under the input is read with it: the message, then the
    // counter ("∑ 3 Benutzer" read as "Insgesamt 3 Benutzer").
    QStringList teile;
    if (!m_meldung->text().isEmpty())
        teile.append(m_meldung->text());
    // The replacement works on a copy, so the counter on screen keeps its sign.
    if (!m_zaehler->text().isEmpty())
        teile.append(QString(m_zaehler->text()).replace(QStringLiteral("∑ "), QStringLiteral("Insgesamt ")));
    if (!m_hinweis.isEmpty())
        teile.append(m_hinweis);
    // An input that passes its focus on is described at the widget that really gets the keyboard.
    QWidget* ziel = m_eingabe->focusProxy() ? m_eingabe->focusProxy() : m_eingabe;
    // Empty parts were skipped, so no stray separator appears: "Fehlt" and "∑ 3 Benutzer" give
    // "Fehlt. Insgesamt 3 Benutzer", and three empty parts clear the description.
    ziel->setAccessibleDescription(teile.join(QStringLiteral(". ")));
}

QString FeldRahmen::meldung() const
{
    return m_meldung->text();
}

void FeldRahmen::setZaehler(const QString& text)
{
    m_zaehler->setText(text);
    m_zaehler->setVisible(!text.isEmpty());
    beschreiben();
}

void FeldRahmen::setZaehlerNebenLabel(bool nebenLabel)
{
    auto* raster = static_cast<QGridLayout*>(layout());
    raster->removeWidget(m_label);
    raster->removeWidget(m_zaehler);
    raster->addWidget(m_label, 0, 1, 1, nebenLabel ? 1 : 2);
    if (nebenLabel)
        raster->addWidget(m_zaehler, 0, 2, Qt::AlignRight | Qt::AlignBottom);
    else
        raster->addWidget(m_zaehler, 2, 2, Qt::AlignRight | Qt::AlignTop);
    // The form around measures the new height at once, not after its next layout pass.
    updateGeometry();
}

void FeldRahmen::setHinweis(const QString& text)
{
    m_hinweis = text;
    beschreiben();
}

QString FeldRahmen::zaehler() const
{
    return m_zaehler->text();
}
