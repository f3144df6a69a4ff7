#include "screens/benutzer/benutzer_seite.h"

#include "bausteine/zaehl_satz.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

namespace {

StammdatenListenSeite::Tabelle benutzerTabelle()
{
    StammdatenListenSeite::Tabelle t;
    t.listenAbfrage = QStringLiteral("SELECT * from Benutzer; ");
    t.idSpalte = QStringLiteral("benutzer_id");
    t.defaultSpalte = QStringLiteral("benutzer_default");
    t.defaultAlleLoeschen = QStringLiteral("UPDATE Benutzer SET benutzer_default = ? ");
    t.defaultSetzen = QStringLiteral("UPDATE Benutzer SET benutzer_default = ? WHERE benutzer_id = ?;");
    t.loeschAnweisungen = {QStringLiteral("DELETE FROM Dienste WHERE benutzer_id = ?"),
                           QStringLiteral("DELETE FROM Benutzer WHERE benutzer_id = ?")};
    t.hinzufuegenRoute = Route::benutzerHinzufuegen;
    t.bearbeitenRoute = Route::benutzerBearbeiten;
    return t;
}

} // namespace

BenutzerSeite::BenutzerSeite(QWidget* parent)
    : StammdatenListenSeite(benutzerTabelle(), parent)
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

QString BenutzerSeite::zaehlAbfrage(qint64 id) const
{
    return QStringLiteral("            SELECT COUNT(benutzer_id)\n            FROM Dienste\n"
                          "            WHERE benutzer_id = %1\n          ")
        .arg(id);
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
