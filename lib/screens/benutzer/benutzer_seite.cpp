#include "screens/benutzer/benutzer_seite.h"

#include "bausteine/zaehl_satz.h"
#include "daten/benutzer_daten.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

BenutzerSeite::BenutzerSeite(QWidget* parent)
    : StammdatenListenSeite(std::make_unique<BenutzerDaten>(datenbank()),
                            {Route::benutzerHinzufuegen, Route::benutzerBearbeiten}, parent)
{
    setObjectName(QStringLiteral("benutzerSeite"));
    _initDatabase();
}

QString BenutzerSeite::kartenTitel(const ResultRow& zeile) const
{
    return zeile["benutzer_id"].toText() + QStringLiteral(" - ") + zeile["name"].toText();
}

QString BenutzerSeite::kartenText(const ResultRow& zeile) const
{
    return zeile["strasse"].toText() + QStringLiteral("\n") + zeile["ort"].toText() + QStringLiteral("\n");
}

QString BenutzerSeite::defaultMeldung(const ResultRow& zeile) const
{
    return QStringLiteral("Der Benutzer ") + zeile["name"].toText() +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage BenutzerSeite::loeschFrage(const ResultRow& zeile,
                                                              const ResultRow& zaehlung) const
{
    const QString name = zeile["name"].toText();
    const QString satz = ZaehlSatz::bilde(zaehlung["COUNT(benutzer_id)"].toInt());
    return {QStringLiteral("Soll der Benutzer\n") + name + QStringLiteral("\ngelöscht werden?"),
            QStringLiteral("Hinweis: Dem Benutzer\n") + name + QStringLiteral("\n ") + satz +
                QStringLiteral("\n\nDieser Vorgang kann nicht mehr rückgängig gemacht werden!")};
}

void BenutzerSeite::vorHinzufuegen()
{
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
}

void BenutzerSeite::vorBearbeiten(const ResultRow& zeile)
{
    bearbeiteBenutzerNr = zeile["benutzer_id"].toInt();
    bearbeitePruefung = zeile["pruefung"].toText();
}
