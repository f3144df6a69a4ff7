/*
 * Builds the form for one user and moves the values between its fields and a Benutzer record. The
 * constructor creates the fields and then calls _initDatabase(), which chooses between adding and
 * editing by bearbeiteBenutzerNr and, for editing, loads the record that initController() spreads
 * over the fields. For saving, uebergeben() must first capture the chosen examination level;
 * schreiben() then inserts or updates what werte() collects. bearbeiteBenutzerNr and
 * bearbeitePruefung are shared with the user list, which sets them before the form opens.
 */
#include "screens/benutzer/benutzer_add_seite.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/feld_werte.h"
#include "daten/benutzer_daten.h"
#include "fehler/fehler.h"
#include "kontakt.h"
#include "vars_und_consts.h"

#include <QCheckBox>

namespace {

QString pruefungHilfe()
{
    const QString text = QStringLiteral(
        "Für die Einordnung nach TV-L (Entgeltgruppe/Entwicklungsstufe) ist entscheidend ob "
        "ein kirchenmusikalischer Abschluss anerkannt ist.\nTV-L 4: Ohne kirchenmusikalisch "
        "anerkannter Prüfung\nTV-L 5: Mit D-Prüfung\nTV-L 8: Mit C-Prüfung\nTV-L 9: Mit A oder "
        "B-Prüfung");
    // The line with the link is added only when the contact data holds an address.
    const QString url = Kontakt::aktuell().pruefungsInfoUrl;
    return url.isEmpty() ? text : text + QStringLiteral("\nWeitere Infos unter: ") + url;
}

const QString stufeHilfe = QStringLiteral(
    "Die aktuelle Stufe findet man in der Gehaltsmitteilung in der Spalte |Stf|\n\nIn der Regel ist "
    "es ein Wert von\n1 bis 6");

} // namespace

BenutzerAddSeite::BenutzerAddSeite(QWidget* parent)
    : StammdatenFormularSeite(parent)
{
    setObjectName(QStringLiteral("benutzerAddSeite"));

    // The variable art is reused down the constructor. Each textArt() call replaces it whole, so a
    // check or hint set for one field does not carry over to the next.
    FeldArt art = textArt(QStringLiteral("Benutzername"), QStringLiteral("name"), Symbol::PersonPlus, 100);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Bitte einen Benutzernamen eingeben"));
    m_name = feld(art);
    art = textArt(QStringLiteral("Vorname"), QStringLiteral("vorname"), Symbol::PersonPlus, 100);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Bitte einen Vornamen eingeben"));
    m_vorname = feld(art);
    art = textArt(QStringLiteral("Nachname"), QStringLiteral("nachname"), Symbol::PersonPlus, 100);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Bitte einen Nachnamen eingeben"));
    m_nachname = feld(art);
    m_strasse =
        feld(textArt(QStringLiteral("Straße Hausnummer"), QStringLiteral("strasse"), Symbol::Haus, 70));
    m_ort = feld(textArt(QStringLiteral("PLZ Ort"), QStringLiteral("ort"), Symbol::Ort, 70));

    m_organist = checkBox(QStringLiteral("Organist"), QStringLiteral("organistCheckBox"));
    m_chorleiter = checkBox(QStringLiteral("Chorleiter"), QStringLiteral("chorleiterCheckBox"));
    nebeneinander({m_organist, m_chorleiter});
    // A change of a check box refreshes the whole form.
    connect(m_organist, &QCheckBox::toggled, this, [this](bool an) {
        // werte() reads this flag and not the check box, so the two must stay in step.
        m_istOrganist = an;
        merkeStand();
    });
    connect(m_chorleiter, &QCheckBox::toggled, this, [this](bool an) {
        m_istChorleiter = an;
        merkeStand();
    });

    art =
        textArt(QStringLiteral("Kirchenmusikalische Prüfung"), QStringLiteral("pruefung"), Symbol::Abschluss);
    art.eingabe = FeldArt::Eingabe::Auswahl;
    art.auswahl = abcdItems;
    art.hinweis = QStringLiteral("Prüfung: ohne, D, C, B oder A");
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Art der Prüfung"));
    art.infoText = pruefungHilfe();
    art.infoName = QStringLiteral("Hinweis zur kirchenmusikalischen Prüfung");
    m_pruefung = feld(art);

    m_pruefungsdatum = feld(datumArt(QStringLiteral("Prüfungsdatum"), QStringLiteral("pruefungsdatum"),
                                     QStringLiteral("Das Prüfungsdatum ist ungültig!")));
    m_berufstart = feld(datumArt(QStringLiteral("Berufsbeginn"), QStringLiteral("berufstart"),
                                 QStringLiteral("Das Datum des Berufbeginns ist ungültig!")));
    m_telefon = feld(textArt(QStringLiteral("Telefon"), QStringLiteral("telefon"), Symbol::Telefon));
    art = textArt(QStringLiteral("E-Mail"), QStringLiteral("email"), Symbol::Brief);
    art.pruefung = FeldPruefungen::email();
    m_email = feld(art);
    art = textArt(QStringLiteral("Stundensatz"), QStringLiteral("stundensatz"), Symbol::Euro);
    // This check does more than judge: pruefeStundensatz() also rewrites the field, which is why
    // it needs the page.
    art.pruefung = [this](const QString& text) { return pruefeStundensatz(text); };
    m_stundensatz = feld(art);
    art = textArt(QStringLiteral("Entwicklungsstufe"), QStringLiteral("stufe"), Symbol::Stufen);
    art.nurZiffern = true;
    art.pruefung = [](const QString& text) {
        // An empty text must be let through before the conversion, because toLongLong() reports
        // failure for it. With digits only, what can still fail is a number beyond 64 bits, such
        // as 99999999999999999999.
        bool ok = true;
        if (!text.isEmpty())
            text.toLongLong(&ok);
        return ok ? QString() : QStringLiteral("Stufe muss numerisch sein, z.B.: 4");
    };
    art.infoText = stufeHilfe;
    art.infoName = QStringLiteral("Hinweis zur Entwicklungsstufe");
    m_stufe = feld(art);
    m_bemerkung =
        feld(mehrzeiligArt(QStringLiteral("Bemerkungen"), QStringLiteral("bemerkung"), Symbol::Notiz));
    abschliessen();

    m_pruefung->setText(bearbeitePruefung);
    merkeStand();
    // Must come last, as it writes into the fields created above.
    _initDatabase();
}

void BenutzerAddSeite::_initDatabase()
{
    // Starts from add mode, so a number of 0 or less needs nothing but the preset level.
    setBearbeitung(false);
    if (bearbeiteBenutzerNr <= 0) {
        m_pruefung->setText(bearbeitePruefung);
        return;
    }
    setBearbeitung(true);
    try {
        m_benutzer = BenutzerDaten(datenbank()).lade(bearbeiteBenutzerNr);
    } catch (const Fehler& e) {
        // A failed load is reported on the page and does not leave the constructor as an
        // exception.
        ladenFehlgeschlagen(QStringLiteral("Der Benutzer konnte nicht geladen werden."), e);
        return;
    }
    // The result may be empty without an error; then the fields are left as they are.
    if (m_benutzer)
        initController();
}

void BenutzerAddSeite::initController()
{
    if (!m_benutzer)
        return;
    const Benutzer& b = *m_benutzer;
    m_name->setText(b.name);
    m_vorname->setText(b.vorname);
    m_nachname->setText(b.nachname);
    m_strasse->setText(b.strasse);
    m_ort->setText(b.ort);
    // The shared preset follows the loaded record, so that nachZuruecksetzen() returns to this
    // user's level and not to the one set before loading.
    bearbeitePruefung = b.pruefung;
    m_pruefung->setText(bearbeitePruefung);
    // When stufe holds no number, the text in stufeFremd is shown in its place, so the field does
    // not hide it.
    m_stufe->setText(b.stufe ? QString::number(*b.stufe) : b.stufeFremd);
    // The rate is displayed with a decimal comma: "19.2" appears as "19,2". pruefeStundensatz()
    // turns it back into a point.
    m_stundensatz->setText(
        FeldWerte::zahlText(b.stundensatz, b.stundensatzFremd).replace(QLatin1Char('.'), QLatin1Char(',')));
    m_pruefungsdatum->setText(convertRawDateZumDatumMitPunkt(b.pruefungsjahr));
    m_berufstart->setText(convertRawDateZumDatumMitPunkt(b.berufstart));
    m_telefon->setText(b.telefon);
    m_email->setText(b.email);
    m_bemerkung->setText(b.bemerkung);
    m_sonstiges = b.sonstiges;
    {
        // setChecked() would otherwise fire the toggled handlers, and the first would call
        // merkeStand() while the other box still showed its old state. With the signals blocked
        // the flags have to be set by hand; merkeStand() runs once after the block, when both
        // boxes are right.
        const QSignalBlocker sperre1(m_organist), sperre2(m_chorleiter);
        m_istChorleiter = b.chorleiter;
        m_istOrganist = b.organist;
        m_chorleiter->setChecked(m_istChorleiter);
        m_organist->setChecked(m_istOrganist);
    }
    merkeStand();
}

void BenutzerAddSeite::addBenutzerRecord()
{
    BenutzerDaten(datenbank()).fuegeHinzu(werte());
}

QString BenutzerAddSeite::_updateRecord()
{
    // The number travels separately, because werte() does not fill in the record's id.
    BenutzerDaten(datenbank()).aktualisiere(bearbeiteBenutzerNr, werte());
    if (!m_benutzer)
        return {};
    // m_benutzer still holds the record from loading: if "anna" was renamed to "anna2", the
    // message says "anna".
    return QStringLiteral("Daten von ") + m_benutzer->name + QStringLiteral(" wurden aktualisiert.");
}

void BenutzerAddSeite::modusGeaendert()
{
    // Only the symbols of the three name fields depend on the mode; the plus sign marks a user
    // being added.
    const bool bearbeitung = istBearbeitung();
    m_name->setSymbol(bearbeitung ? Symbol::PersonPin : Symbol::PersonPlus);
    m_vorname->setSymbol(bearbeitung ? Symbol::Person : Symbol::PersonPlus);
    m_nachname->setSymbol(bearbeitung ? Symbol::Person : Symbol::PersonPlus);
}

void BenutzerAddSeite::uebergeben()
{
    // werte() takes the level from this copy. Without this step it would save the level of the
    // previous handover, or an empty one.
    m_gewaehltePruefung = m_pruefung->text();
}

void BenutzerAddSeite::nachZuruecksetzen()
{
    // The drop-down returns to the preset level, not to the last refresh.
    m_pruefung->setText(bearbeitePruefung);
}

QString BenutzerAddSeite::schreiben()
{
    // Only an update yields a message; after an insert the returned text is empty.
    if (istBearbeitung())
        return _updateRecord();
    addBenutzerRecord();
    return {};
}

QString BenutzerAddSeite::pruefeStundensatz(const QString& text)
{
    // The rate is optional, so an empty field passes and is not rewritten.
    if (text.isEmpty())
        return {};
    // Only a plain decimal number with "," or "." passes: no exponent, no
    // "inf" or "nan", nothing too large to be finite.
    const QString punkt = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (!FeldWerte::alsKommazahl(punkt))
        return QStringLiteral("Numerische Eingabe, z.B.: `19,20` bzw. `19.20`");
    // The accepted text goes back into the field trimmed and with a point, so " 19,20 " becomes
    // "19.20" and werte() later reads that form. A rejected text stays as typed, ready to be
    // corrected.
    m_stundensatz->setText(punkt);
    standNachPruefung();
    return {};
}

Benutzer BenutzerAddSeite::werte() const
{
    // The fields not assigned here, the id among them, keep the defaults of a new Benutzer.
    Benutzer w;
    w.name = m_name->text();
    w.vorname = m_vorname->text();
    w.nachname = m_nachname->text();
    w.strasse = m_strasse->text();
    w.ort = m_ort->text();
    w.chorleiter = m_istChorleiter;
    w.organist = m_istOrganist;
    // Unlike the other texts this one does not come straight from its widget, so uebergeben() has
    // to run before werte().
    w.pruefung = m_gewaehltePruefung;
    w.stufe = FeldWerte::ganzzahl(m_stufe->text());
    w.stundensatz = FeldWerte::kommazahl(m_stundensatz->text());
    w.pruefungsjahr = FeldWerte::datum(m_pruefungsdatum->text());
    w.berufstart = FeldWerte::datum(m_berufstart->text());
    w.telefon = m_telefon->text();
    w.email = m_email->text();
    w.bemerkung = m_bemerkung->text();
    w.sonstiges = m_sonstiges;
    return w;
}
