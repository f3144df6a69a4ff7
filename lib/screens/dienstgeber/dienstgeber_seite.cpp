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
    , m_info(new InfoButton(voraussetzungen, QStringLiteral("Hinweis zur Erfassung der Diensteinsätze")))
{
    setObjectName(QStringLiteral("dienstgeberSeite"));
    m_info->setObjectName(QStringLiteral("titelInfo"));
    m_info->setBubbleLage(HelpBubble::Lage::UnterDemAnker);
    fuegeTitelAktionHinzu(m_info);
    _initDatabase();
}

QString DienstgeberSeite::kartenTitel(const ResultRow& zeile) const
{
    return zeile["gemeinde_id"].toText() + QStringLiteral(" - ") + zeile["name"].toText();
}

QString DienstgeberSeite::kartenText(const ResultRow& zeile) const
{
    return zeile["strasse"].toText() + QStringLiteral("\n") + zeile["ort"].toText();
}

QString DienstgeberSeite::defaultMeldung(const ResultRow& zeile) const
{
    return QStringLiteral("Die Gemeinde/ Der Dienstgeber ") + zeile["name"].toText() +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage DienstgeberSeite::loeschFrage(const ResultRow& zeile,
                                                                 const ResultRow& zaehlung) const
{
    const QString name = zeile["name"].toText();
    const qint64 dienste = zaehlung["gemeinde_id"].toInt();
    const qint64 benutzer = zaehlung["benutzer_id"].toInt();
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
    bearbeiteGemeindeNr = -1;
}

void DienstgeberSeite::vorBearbeiten(const ResultRow& zeile)
{
    bearbeiteGemeindeNr = zeile["gemeinde_id"].toInt();
}

void DienstgeberSeite::vorLoeschen(const ResultRow& zeile)
{
    bearbeiteGemeindeNr = zeile["gemeinde_id"].toInt();
}
