#include "screens/entgelttabelle/entgelttabelle_add_seite.h"

#include "bausteine/feld_werte.h"
#include "daten/entgelt_daten.h"
#include "fehler/fehler.h"
#include "screens/entgelttabelle/faktor_formatierer.h"
#include "vars_und_consts.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>

EntgeltTabelleAddSeite::EntgeltTabelleAddSeite(QWidget* parent)
    : StammdatenFormularSeite(parent)
{
    setObjectName(QStringLiteral("entgeltTabelleAddSeite"));

    FeldArt art = textArt(QStringLiteral("Gruppe"), QStringLiteral("gruppe"), Symbol::Stufen, 1);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Gruppenbezeichnung eingeben, z.B.: A"));
    m_gruppe = feld(art);
    art = textArt(QStringLiteral("Organistendienst/Chorproben"), QStringLiteral("artDesDienstes"),
                  Symbol::Notiz, 128);
    art.pruefung = FeldPruefungen::pflicht(QStringLiteral("Beschreibung z.B.: Gottesdienst mit Taufe"));
    m_artDesDienstes = feld(art);
    art = textArt(QStringLiteral("Stundenfaktor"), QStringLiteral("stundenFaktor"), Symbol::Euro);
    art.hinweis = QStringLiteral("#,## Std.");
    art.formatierer = std::make_shared<FaktorFormatierer>();
    // Normalised before the checks run (uebergeben); only a text loaded from a
    // row written elsewhere can fail here, and NaN or infinity must never be stored.
    art.pruefung = [](const QString& text) {
        return faktorZahl(text) ? QString()
                                : QStringLiteral("Der Stundenfaktor muss eine Zahl sein, z.B.: 2,25");
    };
    m_stundenFaktor = feld(art);
    abschliessen();

    // The group is a capital letter, whatever was typed or loaded.
    QLineEdit* gruppe = m_gruppe->zeile();
    connect(gruppe, &QLineEdit::textChanged, this, [gruppe](const QString& text) {
        const QString gross = text.toUpper();
        if (gross != text)
            gruppe->setText(gross);
        gruppe->setCursorPosition(int(gruppe->text().size()));
    });

    // "Zurücksetzen" returns to the empty form, also after a record was loaded.
    merkeStand();
    _initDatabase();
}

void EntgeltTabelleAddSeite::_initDatabase()
{
    setBearbeitung(false);
    if (bearbeiteEntgeltNr <= 0)
        return;
    setBearbeitung(true);
    try {
        m_entgelt = EntgeltDaten(datenbank()).lade(bearbeiteEntgeltNr);
    } catch (const Fehler& e) {
        ladenFehlgeschlagen(QStringLiteral("Der Vergütungssatz konnte nicht geladen werden."), e);
        return;
    }
    if (m_entgelt)
        initController();
}

void EntgeltTabelleAddSeite::initController()
{
    // A NULL written by another program shows as the empty field. The factor
    // goes in as it is, not laid onto the pattern: 10.0 shows as 10,0.
    if (!m_entgelt)
        return;
    m_gruppe->setText(m_entgelt->gruppe);
    m_artDesDienstes->setText(m_entgelt->artDesDienstes);
    m_stundenFaktor->setText(FeldWerte::zahlText(m_entgelt->stundenFaktor, m_entgelt->stundenFaktorFremd)
                                 .replace(QLatin1Char('.'), QLatin1Char(',')));
}

void EntgeltTabelleAddSeite::_addRecord()
{
    EntgeltDaten(datenbank()).fuegeHinzu(werte());
}

QString EntgeltTabelleAddSeite::_updateRecord()
{
    const bool geaendert = EntgeltDaten(datenbank()).aktualisiere(bearbeiteEntgeltNr, werte());
    // No message when the record was gone: nothing was updated.
    if (!geaendert || !m_entgelt)
        return {};
    return QStringLiteral("Daten von ") + m_entgelt->gruppe + QStringLiteral(" wurden aktualisiert.");
}

QString EntgeltTabelleAddSeite::normalisiereFaktor(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('#'), QLatin1Char('0')).replace(QLatin1Char(','), QLatin1Char('.'));
    return normal.isEmpty() ? QStringLiteral("1.5") : normal;
}

std::optional<double> EntgeltTabelleAddSeite::faktorZahl(const QString& normalisiert)
{
    bool ok = false;
    const double zahl = QLocale::c().toDouble(normalisiert, &ok);
    if (!ok || !std::isfinite(zahl))
        return std::nullopt;
    return zahl;
}

void EntgeltTabelleAddSeite::uebergeben()
{
    // The field shows the normalised text from the first save attempt on.
    const QString normal = normalisiereFaktor(m_stundenFaktor->text());
    if (normal != m_stundenFaktor->text())
        m_stundenFaktor->setText(normal);
}

QString EntgeltTabelleAddSeite::schreiben()
{
    if (istBearbeitung())
        return _updateRecord();
    _addRecord();
    return {};
}

Entgelt EntgeltTabelleAddSeite::werte() const
{
    Entgelt w;
    w.gruppe = m_gruppe->text();
    w.artDesDienstes = m_artDesDienstes->text();
    // Checked before writing; the check refuses anything that is not finite.
    w.stundenFaktor = faktorZahl(m_stundenFaktor->text()).value_or(1.5);
    return w;
}
