/*
 * Lets the user change one stored service, whose number comes from the shared variable
 * bearbeiteDienstNr. The constructor builds the fields, then loads the choices for both drop-downs
 * and after that the service itself. The record as loaded stays in m_dienst and is the measure for
 * everything later: resetting copies it back into the fields, leaving compares the fields with it,
 * and saving hands it to the database along with the new values. Saving and taking the service
 * over as a new one both pass through pruefeEingaben first, which lets neither go on without a
 * loaded record.
 */
#include "screens/dienste/dienst_edit_seite.h"

#include "bausteine/abrechnungs_vermerk_text.h"
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/dienst_serie.h"
#include "bausteine/fehler_text.h"
#include "bausteine/feld_rahmen.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/hervorgehobener_button.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/kurz_text.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/stufen_angebot.h"
#include "bausteine/symbol_bild.h"
#include "bausteine/tab_folge.h"
#include "daten/abrechnungs_daten.h"
#include "daten/dienste_daten.h"
#include "daten/drop_down_daten.h"
#include "dialoge/abgerechnet_dialog.h"
#include "dialoge/aenderungen_verwerfen_dialog.h"
#include "fehler/fehler.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/wo_datum_zeit.h"
#include "shell/navigator.h"
#include "vars_und_consts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int maxFormularBreite = 720;

// As the list shows it: a time no calendar can name stays empty, and the
// save then asks for one, as for an empty field.
std::optional<QDateTime> alsZeitpunkt(std::optional<qint64> ms)
{
    return ms ? alsOrtszeit(*ms) : std::nullopt;
}

bool istDunkel(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so 128 is the middle: a white window has 255 and counts as
    // light, a grey of 32, 32, 32 has 32 and counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

// The two loads at the end write into the fields, the message labels and the buttons, so all of
// these have to be built before them.
DienstEditSeite::DienstEditSeite(QWidget* parent)
    : Seite(parent)
    , m_scroll(new QScrollArea(this))
    , m_info(new QLabel(this))
    , m_gemeinde(new IdAuswahl(this))
    , m_entgelt(new IdAuswahl(this))
    , m_von(new DatumZeitFeld(this))
    , m_bis(new DatumZeitFeld(this))
{
    setObjectName(QStringLiteral("dienstEditSeite"));

    m_info->setObjectName(QStringLiteral("dienstInfo"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    QFont infoSchrift = m_info->font();
    infoSchrift.setPointSizeF(infoSchrift.pointSizeF() * 1.05);
    m_info->setFont(infoSchrift);

    m_gemeinde->setObjectName(QStringLiteral("gemeindeAuswahl"));
    m_gemeinde->setAccessibleName(QStringLiteral("Dienstgeber"));
    m_entgelt->setObjectName(QStringLiteral("entgeltAuswahl"));
    m_entgelt->setAccessibleName(QStringLiteral("Vergütungstabelle"));

    m_von->setObjectName(QStringLiteral("dienstbeginn"));
    m_von->setAccessibleName(QStringLiteral("Dienstbeginn"));
    m_bis->setObjectName(QStringLiteral("dienstende"));
    m_bis->setAccessibleName(QStringLiteral("Dienstende"));

    FeldArt art;
    art.label = QStringLiteral("Entfernungskilometer");
    art.objektName = QStringLiteral("km");
    art.symbol = Symbol::Ort;
    m_km = new FormularFeld(art, this);
    // Starts from the defaults again, so that nothing set for the distance field carries over into
    // the remark field.
    art = FeldArt();
    art.label = QStringLiteral("Bemerkungen");
    art.objektName = QStringLiteral("bemerkung");
    art.symbol = Symbol::Notiz;
    art.eingabe = FeldArt::Eingabe::Mehrzeilig;
    m_bemerkung = new FormularFeld(art, this);
    // Filled in here and not in the initialiser list, because it needs the distance and remark
    // fields, which the lines above have just created.
    m_eingabe.emplace(m_von, m_bis, m_km, m_bemerkung);
    // Takes a function instead of the list itself: m_entgelte is still empty at this point and is
    // filled by _initDatabase at the end of the constructor.
    m_stufen = new StufenAngebot(
        m_entgelt, m_von, m_bis, [this] { return m_entgelte; }, this);
    QPlainTextEdit* bemerkung = m_bemerkung->mehrzeilig();
    // Room for two lines of text: with a line spacing of 16, a document margin of 4 and a frame of
    // 1 this gives 32 + 8 + 2 + 2 = 44 pixels.
    bemerkung->setFixedHeight(2 * bemerkung->fontMetrics().lineSpacing() +
                              2 * int(bemerkung->document()->documentMargin()) + 2 * bemerkung->frameWidth() +
                              2);
    // Enter in the distance moves on, as in every form.
    connect(m_km, &FormularFeld::bestaetigt, this,
            [this] { m_bemerkung->eingabe()->setFocus(Qt::TabFocusReason); });

    m_zuruecksetzen = new QPushButton(QStringLiteral("Änderungen\nZurücksetzen"), this);
    m_zuruecksetzen->setObjectName(QStringLiteral("zuruecksetzenButton"));
    // The caption is broken over two lines for the eye; a screen reader gets the same words as one
    // phrase.
    m_zuruecksetzen->setAccessibleName(QStringLiteral("Änderungen zurücksetzen"));
    m_speichern = new HervorgehobenerButton(QStringLiteral("Änderungen\n Speichern"), this);
    m_speichern->setObjectName(QStringLiteral("speichernButton"));
    m_speichern->setAccessibleName(QStringLiteral("Änderungen speichern"));
    m_speichern->setToolTip(QStringLiteral("Speichern (Strg+S)"));
    m_zuruecksetzen->setMinimumSize(150, 52);
    m_speichern->setMinimumSize(180, 60);
    QFont gross = m_speichern->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.1);
    gross.setBold(true);
    m_speichern->setFont(gross);
    m_uebernehmen = new QPushButton(QStringLiteral("Als neuen Diensteinsatz übernehmen"), this);
    m_uebernehmen->setObjectName(QStringLiteral("uebernehmenButton"));
    m_uebernehmen->setToolTip(QStringLiteral("Zur Startseite, mit diesem Diensteinsatz eine Woche später als "
                                             "neuem (Strg+D); der gespeicherte bleibt, wie er ist"));
    m_uebernehmen->setMinimumHeight(36);
    connect(m_uebernehmen, &QPushButton::clicked, this, &DienstEditSeite::alsNeuenUebernehmen);
    connect(m_zuruecksetzen, &QPushButton::clicked, this, &DienstEditSeite::resetAll);
    connect(m_speichern, &QPushButton::clicked, this, &DienstEditSeite::_updateRecord);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(0, 14, 0, 0);
    knoepfe->setSpacing(16);
    knoepfe->addStretch(1);
    // As on the home screen: the key that stores comes right after the remark.
    knoepfe->addWidget(m_speichern, 0, Qt::AlignVCenter);
    knoepfe->addWidget(m_zuruecksetzen, 0, Qt::AlignVCenter);
    knoepfe->addStretch(1);

    // The form keeps to a readable width, centred in a wide window.
    auto* mitte = new QWidget;
    mitte->setMaximumWidth(maxFormularBreite);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(10);
    spalte->addWidget(m_info);
    spalte->addSpacing(6);
    FeldRahmen* gemeindeZeile = zeile(Symbol::Haus, QStringLiteral("Dienstgeber"), m_gemeinde);
    // The label belongs to the frame. It is kept here because pruefeEingaben writes the message
    // for a missing choice into it and resetAll clears and hides it.
    m_gemeindeFehler = gemeindeZeile->meldungsText();
    m_gemeindeFehler->setObjectName(QStringLiteral("gemeindeFehler"));
    spalte->addWidget(gemeindeZeile);
    FeldRahmen* entgeltZeile = zeile(Symbol::Euro, QStringLiteral("Vergütungstabelle"), m_entgelt);
    m_entgeltFehler = entgeltZeile->meldungsText();
    m_entgeltFehler->setObjectName(QStringLiteral("entgeltFehler"));
    spalte->addWidget(entgeltZeile);
    spalte->addWidget(m_stufen);
    spalte->addWidget(zeile(Symbol::Kalender, QStringLiteral("Dienstbeginn"), m_von));
    spalte->addWidget(zeile(Symbol::Kalender, QStringLiteral("Dienstende"), m_bis));
    spalte->addWidget(m_km);
    spalte->addWidget(m_bemerkung);
    spalte->addLayout(knoepfe);
    spalte->addWidget(m_uebernehmen, 0, Qt::AlignHCenter);
    spalte->addStretch(1);

    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("formularInhalt"));
    auto* zeilen = new QHBoxLayout(inhalt);
    zeilen->setContentsMargins(20, 20, 20, 16);
    // The column takes the width first, up to its maximum, and the two stretches share what is
    // left. With a content width of 1000, 960 remain inside the margins: 720 for the form and 120
    // on either side.
    zeilen->addStretch(0);
    zeilen->addWidget(mitte, 1);
    zeilen->addStretch(0);
    m_scroll->setObjectName(QStringLiteral("formularBereich"));
    // Lets the content follow the width of the window; without it the form would stay at its own
    // preferred size.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The area itself takes no keyboard focus, so it adds no stop of its own between the fields.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(inhalt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    // A text too long to edit brings its "Text leeren" right after its field.
    setzeTabFolge({m_gemeinde, m_entgelt, m_stufen->knopf(), m_von->eingabe(), m_bis->eingabe(),
                   m_km->eingabe(), m_km->leerenButton(), m_bemerkung->eingabe(), m_bemerkung->leerenButton(),
                   m_speichern, m_zuruecksetzen, m_uebernehmen});
    setFocusProxy(m_gemeinde);

    // From every control of the screen, the title bar's buttons included,
    // which lie beside it; only the screen on top is shown.
    auto* sichern = new QShortcut(QKeySequence::Save, this);
    sichern->setContext(Qt::WindowShortcut);
    connect(sichern, &QShortcut::activated, this, &DienstEditSeite::_updateRecord);
    auto* uebernehmen = new QShortcut(AlleDiensteList::uebernehmenTaste(), this);
    // Narrower than the shortcut for saving: this one answers while the keyboard is inside the
    // screen. The key is asked from the list, so both screens use the same one.
    uebernehmen->setContext(Qt::WidgetWithChildrenShortcut);
    connect(uebernehmen, &QShortcut::activated, this, &DienstEditSeite::alsNeuenUebernehmen);

    // Scrolling the page must not change a drop-down or date the pointer passes over.
    RadSperre::schuetzeAlleUnter(this);

    // The choices come first, since loading the service then selects its employer and pay rate
    // among them.
    _initDatabase();
    diensteListe();
}

FeldRahmen* DienstEditSeite::zeile(Symbol symbol, const QString& label, QWidget* eingabe)
{
    auto* rahmen = new FeldRahmen(label, symbol, eingabe, this);
    // The cast gives null for the drop-downs, so the minimum height applies to the two date fields
    // alone.
    if (auto* datum = qobject_cast<DatumZeitFeld*>(eingabe))
        datum->eingabe()->setMinimumHeight(32);
    return rahmen;
}

QString DienstEditSeite::vorhandenMeldung()
{
    // Also shown by the list when a service to be taken over has gone, so that both screens report
    // it in the same words.
    return QStringLiteral("Dieser Diensteinsatz ist nicht mehr vorhanden.");
}

// The group is compared exactly: "A", "B" and "C" have colours of their own, and anything else, an
// empty group or a small "a" included, gets the brown at the end. A dark window gets the lighter
// shade of each colour.
QColor DienstEditSeite::gruppenFarbe(const QString& gruppe, bool dunkel)
{
    if (gruppe == QLatin1String("A"))
        return dunkel ? QColor(0xCE, 0x93, 0xD8) : QColor(0x9C, 0x27, 0xB0);
    if (gruppe == QLatin1String("B"))
        return dunkel ? QColor(0xFF, 0xB7, 0x4D) : QColor(0xFF, 0x98, 0x00);
    if (gruppe == QLatin1String("C"))
        return dunkel ? QColor(0x81, 0xC7, 0x84) : QColor(0x4C, 0xAF, 0x50);
    return dunkel ? QColor(0xA1, 0x88, 0x7F) : QColor(0x79, 0x55, 0x48);
}

void DienstEditSeite::_initDatabase()
{
    // Both reads finish before either drop-down is filled, so a failure in one of them leaves both
    // without entries.
    QList<DropDownGemeinde> gemeinden;
    try {
        DropDownDaten daten(datenbank());
        gemeinden = daten.gemeinden();
        m_entgelte = daten.entgelte();
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Dienstgeber und Vergütungen konnten nicht geladen werden."), e);
        return;
    }
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownGemeinde& g : gemeinden)
        eintraege.append({g.gemeindeId, g.name, std::nullopt});
    m_gemeinde->setEintraege(eintraege);
    entgelteEintragen();
}

// Kept apart from the loading so that a change of palette can build the entries again from
// m_entgelte without the database. Group "A" with the kind "Orgel" reads "A | Orgel".
void DienstEditSeite::entgelteEintragen()
{
    const bool dunkel = istDunkel(palette());
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownEntgelte& e : std::as_const(m_entgelte))
        eintraege.append({e.entgeltId, e.gruppe + QStringLiteral(" | ") + e.artDesDienstes,
                          gruppenFarbe(e.gruppe, dunkel)});
    m_entgelt->setEintraege(eintraege);
}

void DienstEditSeite::diensteListe()
{
    // Emptied before the read: if that fails, no earlier record is left that could be compared
    // with or saved over.
    m_dienst.reset();
    // No chosen number becomes 0, which skips the database below and ends in the same branch as a
    // service that has gone.
    const qint64 id = bearbeiteDienstNr.value_or(0);
    try {
        if (id > 0)
            m_dienst = DiensteDaten(datenbank()).ladeDienst(id);
    } catch (const Fehler& e) {
        m_info->setText(QString());
        m_speichern->setEnabled(false);
        zeigeFehler(QStringLiteral("Der Diensteinsatz konnte nicht geladen werden."), e);
        return;
    }
    if (!m_dienst) {
        // Saving would write nothing, or into another service: not offered.
        m_info->setText(vorhandenMeldung());
        m_speichern->setEnabled(false);
        m_zuruecksetzen->setEnabled(false);
        return;
    }
    m_dienstInfo = updateDienstInfo();
    m_info->setText(m_dienstInfo);
    zeigeGeladenenDienst();
}

// Built from the loaded record and not from the fields, so the heading goes on naming the stored
// service while the user edits.
QString DienstEditSeite::updateDienstInfo() const
{
    if (!m_dienst)
        return {};
    const DienstListenZeile& z = m_dienst->zeile;
    return QStringLiteral("Diensteinsatz von ") + KurzText::anzeige(z.nutzerName, KurzText::zeile) +
           QStringLiteral("\nbei ") + KurzText::anzeige(z.gemeindeName, KurzText::zeile) +
           QStringLiteral("\nvon ") + convertIntToWoDateTime(z.datumVon.value_or(0)) +
           QStringLiteral("\nbis ") + convertIntToWoDateTime(z.datumBis.value_or(0)) + u'\n' +
           KurzText::anzeige(z.dienstart, KurzText::zeile);
}

// Serves both the first display and the reset. The times pass through alsZeitpunkt here and in
// hatAenderungen alike; if the two differed, an untouched form could count as changed.
void DienstEditSeite::zeigeGeladenenDienst()
{
    if (!m_dienst)
        return;
    m_gemeinde->waehleId(m_dienst->gemeindeId);
    m_entgelt->waehleId(m_dienst->zeile.entgeltId);
    m_km->setText(m_dienst->km);
    m_bemerkung->setText(m_dienst->bemerkung);
    m_von->setWert(alsZeitpunkt(m_dienst->zeile.datumVon));
    m_bis->setWert(alsZeitpunkt(m_dienst->zeile.datumBis));
    // Comes last because the offer works on the pay rate and both times, which have to be in place
    // by then.
    m_stufen->aktualisieren();
}

// Goes back to the record held in memory, without a question and without reading the database
// again.
void DienstEditSeite::resetAll()
{
    if (!m_dienst)
        return;
    zeigeGeladenenDienst();
    // These two messages are handled here because m_eingabe was given the times, the distance and
    // the remark, but not the drop-downs.
    for (FehlerText* fehler : {m_gemeindeFehler, m_entgeltFehler}) {
        fehler->clear();
        fehler->hide();
    }
    m_eingabe->meldungenLoeschen();
}

// Compares values instead of noting edits: a distance changed from 10 to 12 and back to 10 is no
// change. Without a loaded record there is nothing to lose, so the answer is no.
bool DienstEditSeite::hatAenderungen() const
{
    if (!m_dienst)
        return false;
    // Times are compared as points in time in milliseconds; two empty fields are equal, an empty
    // and a filled one are not.
    const auto ms = [](const std::optional<QDateTime>& wert) {
        return wert ? std::optional<qint64>(wert->toMSecsSinceEpoch()) : std::nullopt;
    };
    // Against what the fields showed when loaded: a stored time no calendar
    // can name showed as empty.
    return m_gemeinde->gewaehlteId() != std::optional<qint64>(m_dienst->gemeindeId) ||
           m_entgelt->gewaehlteId() != std::optional<qint64>(m_dienst->zeile.entgeltId) ||
           ms(m_von->wert()) != ms(alsZeitpunkt(m_dienst->zeile.datumVon)) ||
           ms(m_bis->wert()) != ms(alsZeitpunkt(m_dienst->zeile.datumBis)) || m_von->eingabeUngueltig() ||
           m_bis->eingabeUngueltig() || m_km->text() != m_dienst->km ||
           m_bemerkung->text() != m_dienst->bemerkung;
}

bool DienstEditSeite::darfVerlassen()
{
    // The question is asked only when something has changed; the user's answer then decides.
    return !hatAenderungen() || aenderungenVerwerfenDialog(this);
}

// When this returns true, both drop-downs have a choice and m_dienst holds a record. The callers
// rely on that and dereference all three without a test of their own.
bool DienstEditSeite::pruefeEingaben()
{
    // Every check runs, so that every message shows at once.
    const auto pruefeAuswahl = [](IdAuswahl* auswahl, FehlerText* fehler, const QString& meldung) {
        const bool fehlt = !auswahl->gewaehlteId();
        fehler->zeige(fehlt ? meldung : QString());
        return !fehlt;
    };
    bool gueltig = pruefeAuswahl(m_gemeinde, m_gemeindeFehler, QStringLiteral("Kein Dienstgeber angelegt"));
    // The check stands to the left of &&: the other way round, a missing employer would skip it
    // and its message would not appear. The next check follows the same order.
    gueltig =
        pruefeAuswahl(m_entgelt, m_entgeltFehler, QStringLiteral("Keine Vergütung definiert")) && gueltig;
    // A result of pruefen that tests as true means a problem was found, hence the negation.
    gueltig = !m_eingabe->pruefen() && gueltig;
    return gueltig && m_dienst;
}

void DienstEditSeite::_updateRecord()
{
    if (!pruefeEingaben())
        return;
    const Dienst werte = m_eingabe->werte(*m_gemeinde->gewaehlteId(), *m_entgelt->gewaehlteId());
    // Taken from the loaded record and not from bearbeiteDienstNr, so the save goes to the service
    // on the screen even if the shared number has changed since.
    const qint64 id = m_dienst->zeile.dienstId;
    // A submitted service changed here no longer matches the document the
    // parish office has: the user decides knowingly. Unchanged, it is saved as it is.
    if (hatAenderungen()) {
        QString vermerk;
        try {
            vermerk = AbrechnungsVermerkText::fuer(AbrechnungsDaten(datenbank()).vermerk(id));
        } catch (const Fehler& e) {
            // Unlike in the list, which does without the marks when they cannot be read, a failure
            // here stops the save: the user could not be told that the service was submitted.
            zeigeFehler(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten."), e);
            return;
        }
        // An empty text means there is no mark to ask about. If the user declines, nothing is
        // written and the fields keep their input.
        if (!vermerk.isEmpty() && !abgerechnetAendernDialog(this, vermerk))
            return;
    }
    bool geschrieben = false;
    try {
        // Gets the record as loaded besides the new values; false means that nothing was written,
        // which is handled below apart from an error.
        geschrieben = DiensteDaten(datenbank()).aktualisiere(id, werte, *m_dienst);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten."), e);
        return;
    }
    if (!geschrieben) {
        // Deleted while the screen was open: the input stays for the user to copy.
        m_info->setText(vorhandenMeldung());
        m_speichern->setEnabled(false);
        _showSnackBar(vorhandenMeldung());
        return;
    }
    // The message belongs to the list below, which the screen returns to.
    Navigator* navigator = this->navigator();
    // The navigator was fetched beforehand, and from here on only that local pointer is used,
    // since the screen is on its way out.
    schliessen();
    if (navigator)
        navigator->zeigeNachricht(QStringLiteral("Dienst wurde geändert"));
}

// Takes the values from the fields, so edits not yet saved go along. A service on Sunday the 5th
// arrives at the home screen as one on the 12th.
void DienstEditSeite::alsNeuenUebernehmen()
{
    if (!pruefeEingaben())
        return;
    // What the form shows, a week later; the stored service stays as it is.
    uebernommenerDienst =
        DienstSerie::verschoben(m_eingabe->werte(*m_gemeinde->gewaehlteId(), *m_entgelt->gewaehlteId()), 7);
    if (Navigator* navigator = this->navigator())
        navigator->zurBasis();
}

void DienstEditSeite::changeEvent(QEvent* event)
{
    // The colours of the pay rates follow a switch between light and dark.
    if (event->type() == QEvent::PaletteChange && !m_entgelte.isEmpty())
        entgelteEintragen();
    Seite::changeEvent(event);
}
