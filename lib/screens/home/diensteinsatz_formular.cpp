/*
 * Builds the entry form for a service once in the constructor and afterwards only changes what its
 * widgets show. Data comes in through two steps whose order matters: the three list setters fill
 * the drop-downs, then zeige selects entries by id, counts them and derives messages, set-up
 * buttons and visible fields from the state handed to it. The pay rates are also kept as a list,
 * which the step offer below the pay rate drop-down reads on demand. Independently of the data,
 * setKompakt moves the same four input fields between one column and two.
 */
#include "screens/home/diensteinsatz_formular.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/entgeltgruppe_stil.h"
#include "bausteine/feld_rahmen.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/stufen_angebot.h"
#include "bausteine/symbol_button.h"
#include "bausteine/tab_folge.h"
#include "bausteine/zahl_text.h"
#include "bausteine/zugang.h"
#include "screens/home/entgelt_einrichtung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// These colours mark the default entry of the user and employer lists. fromRgb ignores the alpha
// part of the number, so the six-digit values still give opaque colours.
const QColor defaultBenutzerFarbe = QColor::fromRgb(0x4CAF50);
const QColor defaultGemeindeFarbe = QColor::fromRgb(0x2196F3);

IdAuswahl* auswahl(const QString& name, QWidget* parent)
{
    auto* box = new IdAuswahl(parent);
    box->setObjectName(name);
    return box;
}

// A set-up button stands where the input of its field begins.
QWidget* eingerueckt(QWidget* knopf, QWidget* parent)
{
    auto* zeile = new QWidget(parent);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(36, 0, 0, 0);
    // Adding the button to this layout makes the row its parent widget. zeige relies on that: it
    // hides parentWidget() of the two set-up buttons, so the whole row goes and no empty strip
    // stays behind.
    layout->addWidget(knopf);
    layout->addStretch();
    return zeile;
}

// Plain buttons get room around their text, like the coloured ones.
void gepolstert(QPushButton* knopf)
{
    knopf->setMinimumHeight(34);
    // The width is taken from the size hint at this moment, so the button must have its final text
    // already. A hint of 120 pixels gives a minimum width of 148.
    knopf->setMinimumWidth(knopf->sizeHint().width() + 28);
}

// The border has the same width in all states and normally the colour of the background. Hover and
// focus therefore change only its colour, and the button neither grows nor shifts its text. The
// background is filled in twice, once for the area and once for the border.
QPushButton* farbigerKnopf(const QString& text, const QString& name, const QString& hintergrund,
                           const QString& schrift, QWidget* parent)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(name);
    knopf->setMinimumHeight(38);
    knopf->setCursor(Qt::PointingHandCursor);
    // Fixed colours by design; the focus frame keeps the keyboard visible.
    knopf->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid %1;"
                                        " border-radius: 6px; padding: 6px 22px; font-weight: 600; }"
                                        "QPushButton:hover { border-color: palette(mid); }"
                                        "QPushButton:focus { border-color: palette(highlight); }"
                                        "QPushButton:pressed { background: palette(mid); }")
                             .arg(hintergrund, schrift));
    return knopf;
}

} // namespace

// Used in two shapes: with its line breaks in the label of the form, and flattened to a single
// line as the hint of a drop-down's frame in zeige.
QString DiensteinsatzFormular::hinweisText()
{
    return QStringLiteral("\nSobald\n - 1 Benutzer,\n - 1 Dienstgeber und\n - 1 Eintrag in der "
                          "Vergütungstabelle\nvorhanden sind, können an dieser Stelle Diensteinsätze erfasst "
                          "und gespeichert werden.");
}

// Members are initialised in the order the class declares them, not in the order written here. The
// drop-downs and date fields must therefore be declared ahead of the frames that receive them,
// otherwise a frame would be given an uninitialised pointer.
DiensteinsatzFormular::DiensteinsatzFormular(QWidget* parent)
    : QWidget(parent)
    , m_benutzer(auswahl(QStringLiteral("benutzerAuswahl"), this))
    , m_gemeinde(auswahl(QStringLiteral("gemeindeAuswahl"), this))
    , m_entgelt(auswahl(QStringLiteral("entgeltAuswahl"), this))
    , m_benutzerRahmen(new FeldRahmen(QStringLiteral("Benutzer"), Symbol::Person, m_benutzer, this))
    , m_gemeindeRahmen(new FeldRahmen(QStringLiteral("Dienstgeber"), Symbol::Haus, m_gemeinde, this))
    , m_entgeltRahmen(new FeldRahmen(QStringLiteral("Vergütungstabelle"), Symbol::Euro, m_entgelt, this))
    , m_benutzerHinzufuegen(new QPushButton(QStringLiteral("Benutzer hinzufügen"), this))
    , m_gemeindeHinzufuegen(new QPushButton(QStringLiteral("Dienstgeber/Kirchengem. zufügen"), this))
    , m_entgeltEinrichtung(new EntgeltEinrichtung(this))
    , m_hinweis(new QLabel(hinweisText(), this))
    , m_beginn(new DatumZeitFeld(this))
    , m_ende(new DatumZeitFeld(this))
    , m_beginnRahmen(new FeldRahmen(QStringLiteral("Dienstbeginn"), Symbol::Kalender, m_beginn, this))
    , m_endeRahmen(new FeldRahmen(QStringLiteral("Dienstende"), Symbol::Kalender, m_ende, this))
    , m_zuruecksetzen(new QPushButton(QStringLiteral("Zurücksetzen"), this))
    , m_speichern(farbigerKnopf(QStringLiteral("Speichern"), QStringLiteral("speichernButton"),
                                QStringLiteral("#4CAF50"), QStringLiteral("white"), this))
    , m_wiederholen(new QPushButton(QStringLiteral("Speichern und wiederholen …"), this))
    , m_anzahl(farbigerKnopf(QString(), QStringLiteral("anzahlButton"), QStringLiteral("#E1BEE7"),
                             QStringLiteral("black"), this))
{
    setObjectName(QStringLiteral("diensteinsatzFormular"));
    m_benutzerRahmen->setObjectName(QStringLiteral("benutzerFeld"));
    m_gemeindeRahmen->setObjectName(QStringLiteral("gemeindeFeld"));
    m_entgeltRahmen->setObjectName(QStringLiteral("entgeltFeld"));
    m_beginnRahmen->setObjectName(QStringLiteral("beginnFeld"));
    m_endeRahmen->setObjectName(QStringLiteral("endeFeld"));
    m_beginn->setObjectName(QStringLiteral("dienstbeginn"));
    m_ende->setObjectName(QStringLiteral("dienstende"));
    m_beginn->setPlatzhalter(QStringLiteral("tt.mm.jjjj hh:mm"));
    m_ende->setPlatzhalter(QStringLiteral("tt.mm.jjjj hh:mm"));

    m_benutzerHinzufuegen->setObjectName(QStringLiteral("benutzerHinzufuegenButton"));
    m_gemeindeHinzufuegen->setObjectName(QStringLiteral("gemeindeHinzufuegenButton"));
    m_hinweis->setObjectName(QStringLiteral("hinweisText"));
    m_hinweis->setWordWrap(true);
    m_hinweis->setContentsMargins(36, 0, 0, 0);

    FeldArt km;
    km.label = QStringLiteral("Entfernungskilometer");
    km.objektName = QStringLiteral("km");
    km.symbol = Symbol::Ort;
    m_km = new FormularFeld(km, this);
    // This only suggests a suitable on-screen keyboard; it does not keep other characters out, so
    // the text still has to be checked when it is read.
    m_km->zeile()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    FeldArt bemerkung;
    bemerkung.label = QStringLiteral("Bemerkungen");
    bemerkung.objektName = QStringLiteral("bemerkung");
    bemerkung.symbol = Symbol::Notiz;
    bemerkung.eingabe = FeldArt::Eingabe::Mehrzeilig;
    m_bemerkung = new FormularFeld(bemerkung, this);
    QPlainTextEdit* text = m_bemerkung->mehrzeilig();
    // Room for exactly two lines of text: the line spacing twice, the document margin and the
    // frame on both sides, and 2 pixels to spare. With a spacing of 16, a margin of 4 and a frame
    // of 1 that is 32 + 8 + 2 + 2 = 44 pixels.
    text->setFixedHeight(2 * text->fontMetrics().lineSpacing() + 2 * int(text->document()->documentMargin()) +
                         2 * text->frameWidth() + 2);
    // Filled here and not in the initialiser list, because the km and remark fields are created
    // only in this body.
    m_eingabe.emplace(m_beginn, m_ende, m_km, m_bemerkung);
    // The pay rates are handed over as a function, not as a list: they are still empty now, and
    // each call returns what setEntgelte stored last.
    m_stufen = new StufenAngebot(
        m_entgelt, m_beginn, m_ende, [this] { return m_entgelte; }, this);

    m_zuruecksetzen->setObjectName(QStringLiteral("zuruecksetzenButton"));
    m_wiederholen->setObjectName(QStringLiteral("wiederholenButton"));
    for (QPushButton* knopf : {m_zuruecksetzen, m_wiederholen}) {
        gepolstert(knopf);
        // Has to follow gepolstert, which sets a minimum height of 34; this raises the two buttons
        // to the height of the coloured ones beside them.
        knopf->setMinimumHeight(38);
    }
    gepolstert(m_benutzerHinzufuegen);
    gepolstert(m_gemeindeHinzufuegen);
    for (DatumZeitFeld* feld : {m_beginn, m_ende})
        feld->eingabe()->setMinimumHeight(32);
    m_zuruecksetzen->setToolTip(QStringLiteral("Auswahl und Eingaben auf die Vorgaben zurücksetzen"));
    m_speichern->setToolTip(QStringLiteral("Diensteinsatz speichern (Strg+S)"));
    m_wiederholen->setToolTip(QStringLiteral(
        "Diensteinsatz speichern und wöchentlich bis zu einem Datum wiederholen (Strg+Umschalt+S)"));
    m_anzahl->setToolTip(QStringLiteral("Die erfassten Diensteinsätze anzeigen (Strg+L)"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(36, 8, 48, 0);
    knoepfe->addStretch();
    // Read (and tabbed) from the left: after the remark the next key is
    // the one that stores, so Speichern comes first.
    knoepfe->addWidget(m_speichern);
    knoepfe->addWidget(m_wiederholen);
    knoepfe->addWidget(m_zuruecksetzen);

    auto* layout = new QVBoxLayout(this);
    // Kept because setKompakt changes the spacing and margins of this column later.
    m_spalte = layout;
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(m_benutzerRahmen);
    layout->addWidget(eingerueckt(m_benutzerHinzufuegen, this));
    layout->addWidget(m_gemeindeRahmen);
    layout->addWidget(eingerueckt(m_gemeindeHinzufuegen, this));
    layout->addWidget(m_entgeltRahmen);
    layout->addWidget(m_stufen);
    layout->addWidget(m_entgeltEinrichtung);
    layout->addWidget(m_hinweis);
    m_zeiten = new QGridLayout;
    m_zeiten->setContentsMargins(0, 0, 0, 0);
    m_zeiten->setVerticalSpacing(10);
    m_zeiten->setHorizontalSpacing(0);
    layout->addLayout(m_zeiten);
    // The first arrangement of the four input fields. It needs m_spalte and m_zeiten to be set,
    // and it also puts the fields into the grid, which is empty until now.
    setKompakt(false);
    layout->addLayout(knoepfe);
    layout->addSpacing(14);
    auto* anzahlZeile = new QHBoxLayout;
    anzahlZeile->setContentsMargins(36, 0, 48, 0);
    anzahlZeile->addWidget(m_anzahl);
    layout->addLayout(anzahlZeile);
    // Takes up the surplus height, so that the fields stay together at the top of a tall window.
    layout->addStretch();

    // Tab goes the way the form reads, whatever order its parts were made in.
    setzeTabFolge({m_benutzer, m_benutzerHinzufuegen, m_gemeinde, m_gemeindeHinzufuegen, m_entgelt,
                   m_stufen->knopf(), m_entgeltEinrichtung->zufuegenButton(),
                   m_entgeltEinrichtung->importButton(), m_beginn->eingabe(), m_ende->eingabe(),
                   m_km->eingabe(), m_km->leerenButton(), m_bemerkung->eingabe(), m_bemerkung->leerenButton(),
                   m_speichern, m_wiederholen, m_zuruecksetzen, m_anzahl});
    // This and the next call are given the whole form, so they come last, when all its widgets
    // have been created and laid out.
    Zugang::ordneNachLayout(this);
    RadSperre::schuetzeAlleUnter(this);
}

// Switches between one field per row and two, reusing the same widgets so that typed text
// survives. A repeated call with the same value returns early, except while the grid is empty: the
// constructor's call must get through even though it may ask for the value m_kompakt already has.
void DiensteinsatzFormular::setKompakt(bool kompakt)
{
    if (kompakt == m_kompakt && m_zeiten->count() > 0)
        return;
    m_kompakt = kompakt;
    for (FeldRahmen* rahmen : {m_benutzerRahmen, m_gemeindeRahmen, m_entgeltRahmen})
        rahmen->setZaehlerNebenLabel(kompakt);
    // The order of this list is the order on screen. Compact, index i goes to row i / 2 and column
    // i % 2: begin and end share row 0, km and remark row 1. Otherwise each field gets row i and
    // spans both columns.
    const QList<QWidget*> felder{m_beginnRahmen, m_endeRahmen, m_km, m_bemerkung};
    // Takes the fields out of the grid without deleting them; they remain children of the form.
    // Without this step a field would be listed in the grid twice.
    for (QWidget* feld : felder)
        m_zeiten->removeWidget(feld);
    for (int i = 0; i < felder.size(); ++i) {
        if (kompakt)
            m_zeiten->addWidget(felder.at(i), i / 2, i % 2, Qt::AlignTop);
        else
            m_zeiten->addWidget(felder.at(i), i, 0, 1, 2);
    }
    // Side by side the two halves share the width.
    m_zeiten->setColumnStretch(0, 1);
    // With one field per row the second column gets no share of its own, since the fields span
    // both columns anyway.
    m_zeiten->setColumnStretch(1, kompakt ? 1 : 0);
    const int abstand = kompakt ? 6 : 10;
    m_spalte->setSpacing(abstand);
    m_zeiten->setVerticalSpacing(abstand);
    m_spalte->setContentsMargins(24, kompakt ? 8 : 20, 24, kompakt ? 12 : 24);
}

// Only exactly 1 takes the singular; 0 uses the plural like the larger numbers.
QString DiensteinsatzFormular::anzahlText(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Diensteinsatz verwalten.")
                       : QStringLiteral("%1 Diensteinsätze verwalten.").arg(zahlText(anzahl));
}

// Replaces the entries of the user list and colours the default one. It selects nothing and leaves
// counter and message alone, so zeige has to follow.
void DiensteinsatzFormular::setBenutzer(const QList<DropDownBenutzer>& benutzer)
{
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownBenutzer& b : benutzer)
        eintraege.append({b.benutzerId, b.name,
                          b.istDefault() ? std::optional<QColor>(defaultBenutzerFarbe) : std::nullopt});
    m_benutzer->setEintraege(eintraege);
}

void DiensteinsatzFormular::setGemeinden(const QList<DropDownGemeinde>& gemeinden)
{
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownGemeinde& g : gemeinden)
        eintraege.append({g.gemeindeId, g.name,
                          g.istDefault() ? std::optional<QColor>(defaultGemeindeFarbe) : std::nullopt});
    m_gemeinde->setEintraege(eintraege);
}

void DiensteinsatzFormular::setEntgelte(const QList<DropDownEntgelte>& entgelte)
{
    // The list returned to the step offer. It is replaced before the drop-down gets its new
    // entries, so that the two already match when the drop-down changes.
    m_entgelte = entgelte;
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownEntgelte& e : entgelte)
        eintraege.append({e.entgeltId, e.gruppe + QStringLiteral(" | ") + e.artDesDienstes,
                          setEntgeltgruppeStyle(e.gruppe)});
    m_entgelt->setEintraege(eintraege);
}

// Brings the whole form in line with the given state. Messages and visibility depend on the ids in
// that state, not on what the drop-downs ended up selecting, so the ids should come from the lists
// set before.
void DiensteinsatzFormular::zeige(const Stand& stand)
{
    // No id, or one the list does not contain, clears the selection instead of leaving the
    // previous entry standing.
    const auto waehle = [](IdAuswahl* box, const std::optional<qint64>& id) {
        if (!id || !box->waehleId(*id))
            box->waehleKeine();
    };
    waehle(m_benutzer, stand.benutzerNr);
    waehle(m_gemeinde, stand.gemeindeNr);
    waehle(m_entgelt, stand.entgeltNr);

    const qsizetype benutzer = m_benutzer->eintraege().size();
    const qsizetype gemeinden = m_gemeinde->eintraege().size();
    const qsizetype entgelte = m_entgelt->eintraege().size();
    m_benutzerRahmen->setZaehler(QStringLiteral("∑ %1 Benutzer").arg(benutzer));
    m_gemeindeRahmen->setZaehler(QStringLiteral("∑ %1 Dienstgeber").arg(gemeinden));
    m_entgeltRahmen->setZaehler(QStringLiteral("∑ %1 Pauschalvergütung").arg(entgelte));

    // Three cases, alike for all three frames: something chosen clears the message, an empty list
    // says that nothing exists yet, and a filled list without a choice asks for one.
    m_benutzerRahmen->setMeldung(stand.benutzerNr ? QString()
                                 : benutzer == 0  ? QStringLiteral("Kein Benutzer angelegt")
                                                  : QStringLiteral("Benutzer auswählen"));
    m_gemeindeRahmen->setMeldung(stand.gemeindeNr ? QString()
                                 : gemeinden == 0 ? QStringLiteral("Keine Kirchengemeinde angelegt")
                                                  : QStringLiteral("Kirchengemeinde auswählen"));
    m_entgeltRahmen->setMeldung(stand.entgeltNr ? QString()
                                : entgelte == 0 ? QStringLiteral("Keine Vergütung definiert")
                                                : QStringLiteral("Keine Vergütung ausgewählt"));

    // The set-up rows depend on the choice, not on the count: they also appear when the list has
    // entries but none is chosen.
    m_benutzerHinzufuegen->parentWidget()->setVisible(!stand.benutzerNr);
    m_gemeindeHinzufuegen->parentWidget()->setVisible(!stand.gemeindeNr);
    m_entgeltEinrichtung->setVisible(!stand.entgeltNr);
    const bool bereit = stand.bereit();
    m_hinweis->setVisible(!bereit);
    // The hint is read with the first drop-down that still waits for a choice.
    FeldRahmen* offen = !stand.benutzerNr   ? m_benutzerRahmen
                        : !stand.gemeindeNr ? m_gemeindeRahmen
                                            : m_entgeltRahmen;
    // Every frame is set on each call, so a hint shown earlier disappears once its drop-down has a
    // choice. With all three chosen, offen still points to the pay rate frame; the test of bereit
    // keeps the hint away from it.
    for (FeldRahmen* rahmen : {m_benutzerRahmen, m_gemeindeRahmen, m_entgeltRahmen})
        rahmen->setHinweis(!bereit && rahmen == offen ? hinweisText().simplified() : QString());
    // The casts give the list one common type, which the loop needs since the fields belong to
    // different classes. Only the input fields are hidden here; the buttons below them stay.
    for (QWidget* feld : {static_cast<QWidget*>(m_beginnRahmen), static_cast<QWidget*>(m_endeRahmen),
                          static_cast<QWidget*>(m_km), static_cast<QWidget*>(m_bemerkung)})
        feld->setVisible(bereit);
    m_anzahl->setText(anzahlText(stand.anzahlDienste));
    // Comes after the pay rate has been selected above, because the step offer was given that
    // drop-down to work with.
    m_stufen->aktualisieren();
}
