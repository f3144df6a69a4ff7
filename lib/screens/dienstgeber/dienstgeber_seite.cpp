/*
 * Lists the employers as cards and supplies the base class with their texts and the question asked
 * before deletion. ladeEintraege() keeps the loaded records in m_gemeinden in the same order as
 * the entries it returns, so a position passed to the other methods finds its record there. Before
 * adding, editing or deleting, a hook sets the global bearbeiteGemeindeNr, from which the employer
 * form chooses its mode.
 */
#include "screens/dienstgeber/dienstgeber_seite.h"

#include "bausteine/info_button.h"
#include "bausteine/zaehl_satz.h"
#include "daten/gemeinde_daten.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

namespace {

const QString voraussetzungen =
    QStringLiteral("\nSobald\n - 1 Benutzer,\n - 1 Dienstgeber und\n - 1 Eintrag in der Entgelttabelle") +
    QStringLiteral(
        "\nvorhanden sind, können an dieser Stelle Diensteinsätze erfasst und gespeichert werden.");

} // namespace

DienstgeberSeite::DienstgeberSeite(QWidget* parent)
    : StammdatenListenSeite(std::make_unique<GemeindeDaten>(datenbank()),
                            {Route::gemeindeHinzufuegen, Route::gemeindeBearbeiten}, parent)
    , m_tabelle(datenbank())
    , m_info(new InfoButton(voraussetzungen, QStringLiteral("Hinweis zur Erfassung der Diensteinsätze")))
{
    setObjectName(QStringLiteral("dienstgeberSeite"));
    m_info->setObjectName(QStringLiteral("titelInfo"));
    m_info->setBubbleLage(HelpBubble::Lage::UnterDemAnker);
    m_info->hilfeFuer(this);
    fuegeTitelAktionHinzu(m_info);
    // Left to this constructor, since virtual calls made while the base class is being constructed
    // would not reach the overrides below.
    _initDatabase();
}

// Replaces m_gemeinden on each load; sorting or filtering only the entries would make positions
// point to the wrong employer. Number 7 named "Nord" gets the title "7 - Nord".
QList<StammdatenListenSeite::Eintrag> DienstgeberSeite::ladeEintraege()
{
    m_gemeinden = m_tabelle.alle();
    QList<Eintrag> eintraege;
    for (const Gemeinde& g : std::as_const(m_gemeinden))
        eintraege.append({g.gemeindeId,
                          g.istDefault,
                          QString::number(g.gemeindeId) + QStringLiteral(" - ") + g.name,
                          g.strasse + QStringLiteral("\n") + g.ort,
                          {},
                          g.name});
    return eintraege;
}

QString DienstgeberSeite::defaultMeldung(int position) const
{
    // value() gives an empty Gemeinde for a position outside the list, so the name is then blank.
    return QStringLiteral("Die Gemeinde/ Der Dienstgeber ") + m_gemeinden.value(position).name +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage DienstgeberSeite::loeschFrage(int position,
                                                                 const LoeschZaehlung& zaehlung) const
{
    const QString name = m_gemeinden.value(position).name;
    const qint64 dienste = zaehlung.dienste;
    const qint64 benutzer = zaehlung.benutzer;
    ZaehlSatzZusatz zusatz;
    zusatz.nachKeinem =
        QStringLiteral("\nLöschen von ") + name + QStringLiteral(" ist ohne Einschränkungen möglich.");
    zusatz.nachMehreren = QStringLiteral("\n") +
                          ZaehlSatz::alleBenutzerZeile(dienste, benutzer,
                                                       QStringLiteral("dieser Dienststelle/Kirchengemeinde"));
    return {QStringLiteral("Soll der Dienstgeber\n") + name + QStringLiteral("\ngelöscht werden?"),
            QStringLiteral("Hinweis: Dem Dienstgeber/Der Kirchengemeinde\n") + name + QStringLiteral("\n") +
                ZaehlSatz::bilde(dienste, zusatz) +
                QStringLiteral("\n\nDieser Vorgang kann nicht mehr rückgängig gemacht werden!")};
}

void DienstgeberSeite::vorHinzufuegen()
{
    // The form adds when the number is 0 or less; a number left from earlier editing would open
    // that employer instead.
    bearbeiteGemeindeNr = -1;
}

void DienstgeberSeite::vorBearbeiten(int position)
{
    bearbeiteGemeindeNr = m_gemeinden.value(position).gemeindeId;
}

void DienstgeberSeite::vorLoeschen(int position)
{
    bearbeiteGemeindeNr = m_gemeinden.value(position).gemeindeId;
}
