/*
 * Builds the employer form and carries values between its fields and the database. The constructor
 * creates the fields, closes the layout, records the empty state and only then loads a record,
 * when the global bearbeiteGemeindeNr names one. On saving, schreiben() picks insert or update by
 * the form's mode, and both take their record from werte(), the counterpart of initController().
 * The update reads bearbeiteGemeindeNr again, so that number must still name the loaded employer
 * when the form is saved.
 */
#include "screens/dienstgeber/dienstgeber_add_seite.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/feld_werte.h"
#include "daten/gemeinde_daten.h"
#include "fehler/fehler.h"
#include "vars_und_consts.h"

#include <QCheckBox>

DienstgeberAddSeite::DienstgeberAddSeite(QWidget* parent)
    : StammdatenFormularSeite(parent)
{
    setObjectName(QStringLiteral("dienstgeberAddSeite"));

    FeldArt art =
        textArt(QStringLiteral("Name des Dienstgebers"), QStringLiteral("name"), Symbol::Kirche, 128);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Gemeindename ist erforderlich"));
    m_name = feld(art);
    m_strasse =
        feld(textArt(QStringLiteral("Straße Hausnummer"), QStringLiteral("strasse"), Symbol::Haus, 128));
    m_ort = feld(textArt(QStringLiteral("PLZ Ort"), QStringLiteral("ort"), Symbol::Ort, 128));
    // Kilometres stay text: "12", "7,5" or "ca. 20" are all kept as typed.
    m_km = feld(textArt(QStringLiteral("Entfernungskilometer"), QStringLiteral("km"), Symbol::Ort, 64));
    // A fresh FeldArt replaces the one used for the name, so its required check does not carry
    // over; an empty rate has to stay possible.
    art = textArt(QStringLiteral("Kilometersatz"), QStringLiteral("kilometersatz"), Symbol::Euro, 16);
    art.hinweis = QStringLiteral("Euro je km, z. B. 0,30; leer: keine Fahrtkosten");
    art.pruefung = FeldPruefungen::dezimal(QStringLiteral("Numerische Eingabe, z.B.: `0,30` bzw. `0.30`"));
    m_kilometersatz = feld(art);
    m_hinUndZurueck =
        checkBox(QStringLiteral("Hin- und Rückweg werden erstattet"), QStringLiteral("hinUndZurueck"));
    m_hinUndZurueck->setToolTip(QStringLiteral("Angehakt: die Fahrtkosten zählen die Entfernung doppelt"));
    // nachZuruecksetzen() sets the same starting value; change both together.
    m_hinUndZurueck->setChecked(true);
    nebeneinander({m_hinUndZurueck});
    m_telefon =
        feld(textArt(QStringLiteral("Festnetznummer"), QStringLiteral("telefon"), Symbol::Telefon, 128));
    m_mobilfunk =
        feld(textArt(QStringLiteral("Mobilfunknummer"), QStringLiteral("mobilfunk"), Symbol::Telefon, 128));
    art = textArt(QStringLiteral("E-Mail"), QStringLiteral("email"), Symbol::Brief, 128);
    art.pruefung = FeldPruefungen::email();
    m_email = feld(art);
    m_taetigseit = feld(datumArt(QStringLiteral("Tätig seit"), QStringLiteral("taetigseit"),
                                 QStringLiteral("Das Datum des Tätigkeitbeginns ist ungültig!")));
    m_taetigals =
        feld(textArt(QStringLiteral("Tätig als"), QStringLiteral("taetigals"), Symbol::Person, 128));
    m_vereinbarung = feld(mehrzeiligArt(QStringLiteral("Besondere Vereinbarungen"),
                                        QStringLiteral("vereinbarung"), Symbol::Notiz));
    m_bemerkung =
        feld(mehrzeiligArt(QStringLiteral("Bemerkungen"), QStringLiteral("bemerkung"), Symbol::Notiz));
    m_sonstiges =
        feld(mehrzeiligArt(QStringLiteral("Sonstiges"), QStringLiteral("sonstiges"), Symbol::Notiz));
    abschliessen();

    // "Zurücksetzen" returns to the empty form, also after a record was loaded.
    merkeStand();
    // Has to follow merkeStand(): loaded earlier, the record's own values would become the state
    // that a reset returns to.
    _initDatabase();
}

void DienstgeberAddSeite::_initDatabase()
{
    setBearbeitung(false);
    if (bearbeiteGemeindeNr <= 0)
        return;
    // Set before the load, so when no record is found the form stays in edit mode and a save runs
    // an update instead of adding an employer.
    setBearbeitung(true);
    try {
        m_gemeinde = GemeindeDaten(datenbank()).lade(bearbeiteGemeindeNr);
    } catch (const Fehler& e) {
        ladenFehlgeschlagen(QStringLiteral("Der Dienstgeber konnte nicht geladen werden."), e);
        return;
    }
    if (m_gemeinde)
        initController();
}

// Mirrors werte(): a field that is read there but not filled here would show empty while editing,
// and the next save would pass that empty text to the update.
void DienstgeberAddSeite::initController()
{
    if (!m_gemeinde)
        return;
    // A NULL written by another program shows as the empty field.
    const Gemeinde& g = *m_gemeinde;
    m_name->setText(g.name);
    m_strasse->setText(g.strasse);
    m_ort->setText(g.ort);
    m_km->setText(g.km);
    // Without a rate the field stays empty, which its hint explains as no travel costs. Otherwise
    // the decimal point becomes a comma, so "0.3" shows as "0,3".
    m_kilometersatz->setText(
        g.fahrtkosten.kilometersatz
            ? FeldWerte::zahlText(g.fahrtkosten.kilometersatz).replace(QLatin1Char('.'), QLatin1Char(','))
            : QString());
    m_hinUndZurueck->setChecked(g.fahrtkosten.hinUndZurueck);
    m_email->setText(g.email);
    m_telefon->setText(g.telefon);
    m_mobilfunk->setText(g.mobilfunk);
    m_taetigseit->setText(convertRawDateZumDatumMitPunkt(g.taetigseit));
    m_taetigals->setText(g.taetigals);
    m_vereinbarung->setText(g.vereinbarung);
    m_bemerkung->setText(g.bemerkung);
    m_sonstiges->setText(g.sonstiges);
}

void DienstgeberAddSeite::_addRecord()
{
    GemeindeDaten(datenbank()).fuegeHinzu(werte());
}

QString DienstgeberAddSeite::_updateRecord()
{
    const bool geaendert = GemeindeDaten(datenbank()).aktualisiere(bearbeiteGemeindeNr, werte());
    // No message when the record was gone: nothing was updated.
    if (!geaendert || !m_gemeinde)
        return {};
    // m_gemeinde is not refreshed by the update: after renaming "A" to "B" the message still
    // speaks of "A".
    return QStringLiteral("Daten von ") + m_gemeinde->name + QStringLiteral(" wurden aktualisiert.");
}

void DienstgeberAddSeite::nachZuruecksetzen()
{
    // As the empty form starts: both ways paid.
    m_hinUndZurueck->setChecked(true);
}

// An insert gives "", just like an update that changed nothing, so the empty text alone does not
// tell the two apart. Exceptions from writing are not caught here and pass on to the caller.
QString DienstgeberAddSeite::schreiben()
{
    if (istBearbeitung())
        return _updateRecord();
    _addRecord();
    return {};
}

// Starts from a new Gemeinde, not from a copy of m_gemeinde: members not set here, such as
// gemeindeId and istDefault, keep their initial values. That is why the update gets the record's
// number as a separate argument.
Gemeinde DienstgeberAddSeite::werte() const
{
    Gemeinde w;
    w.name = m_name->text();
    w.strasse = m_strasse->text();
    w.ort = m_ort->text();
    w.km = m_km->text();
    w.fahrtkosten.kilometersatz = FeldWerte::dezimal(m_kilometersatz->text());
    w.fahrtkosten.hinUndZurueck = m_hinUndZurueck->isChecked();
    w.telefon = m_telefon->text();
    w.mobilfunk = m_mobilfunk->text();
    w.email = m_email->text();
    w.taetigseit = FeldWerte::datum(m_taetigseit->text());
    w.taetigals = m_taetigals->text();
    w.vereinbarung = m_vereinbarung->text();
    w.bemerkung = m_bemerkung->text();
    w.sonstiges = m_sonstiges->text();
    return w;
}
