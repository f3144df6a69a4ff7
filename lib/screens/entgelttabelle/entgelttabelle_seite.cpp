#include "screens/entgelttabelle/entgelttabelle_seite.h"

#include "bausteine/feld_werte.h"
#include "bausteine/zaehl_satz.h"
#include "daten/entgelt_daten.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

EntgeltTabelleSeite::EntgeltTabelleSeite(QWidget* parent)
    : StammdatenListenSeite(std::make_unique<EntgeltDaten>(datenbank()),
                            {Route::entgeltHinzufuegen, Route::entgeltBearbeiten}, parent)
{
    setObjectName(QStringLiteral("entgeltTabelleSeite"));
    _initDatabase();
}

QString EntgeltTabelleSeite::kartenTitel(const ResultRow& zeile) const
{
    return QStringLiteral("Gruppe: ") + zeile["gruppe"].toText();
}

QString EntgeltTabelleSeite::kartenText(const ResultRow& zeile) const
{
    return zeile["artDesDienstes"].toText() + QStringLiteral("\n") +
           FeldWerte::zahlText(zeile["stundenFaktor"]) + QStringLiteral(" Std.");
}

QString EntgeltTabelleSeite::defaultMeldung(const ResultRow& zeile) const
{
    return QStringLiteral("Der Vergütungssatz ") + zeile["gruppe"].toText() + QStringLiteral(" | ") +
           zeile["artDesDienstes"].toText() +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage EntgeltTabelleSeite::loeschFrage(const ResultRow& zeile,
                                                                    const ResultRow& zaehlung) const
{
    const QString art = zeile["artDesDienstes"].toText();
    const qint64 dienste = zaehlung["entgelt_id"].toInt();
    const qint64 benutzer = zaehlung["benutzer_id"].toInt();
    ZaehlSatzZusatz zusatz;
    zusatz.vorEbenfalls = QStringLiteral("dadurch ");
    zusatz.nachMehreren =
        QStringLiteral("\n") +
        ZaehlSatz::alleBenutzerZeile(dienste, benutzer, QStringLiteral("diesem Vergütungssatz"));
    return {QStringLiteral("Soll der Vergütungssatz\n") + art + QStringLiteral("\ngelöscht werden?"),
            QStringLiteral("Hinweis: Dem Vergütungssatz\n") + art + QStringLiteral("\n") +
                ZaehlSatz::bilde(dienste, zusatz) +
                QStringLiteral("\n\nDieser Vorgang kann nicht mehr rückgängig gemacht werden!")};
}

void EntgeltTabelleSeite::vorHinzufuegen()
{
    bearbeiteEntgeltNr = -1;
}

void EntgeltTabelleSeite::vorBearbeiten(const ResultRow& zeile)
{
    bearbeiteEntgeltNr = zeile["entgelt_id"].toInt();
}
