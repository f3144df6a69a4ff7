/*
 * Feeds the users into the general list page and supplies the texts for choosing a default and for
 * deleting. ladeEintraege() keeps the loaded users in m_benutzer, in the order of the entries, and
 * the other methods use a row's position as an index into it. Before the form opens,
 * vorHinzufuegen() or vorBearbeiten() sets the shared variables it starts from.
 */
#include "screens/benutzer/benutzer_seite.h"

#include "bausteine/zaehl_satz.h"
#include "daten/benutzer_daten.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

BenutzerSeite::BenutzerSeite(QWidget* parent)
    : StammdatenListenSeite(std::make_unique<BenutzerDaten>(datenbank()),
                            {Route::benutzerHinzufuegen, Route::benutzerBearbeiten}, parent)
    , m_tabelle(datenbank())
{
    setObjectName(QStringLiteral("benutzerSeite"));
    // Belongs here and not in the base constructor, where a virtual call would not reach
    // ladeEintraege() and m_tabelle would not exist yet.
    _initDatabase();
}

QList<StammdatenListenSeite::Eintrag> BenutzerSeite::ladeEintraege()
{
    m_benutzer = m_tabelle.alle();
    QList<Eintrag> eintraege;
    // User 3 named "anna" gets the title "3 - anna".
    for (const Benutzer& b : std::as_const(m_benutzer))
        eintraege.append({b.benutzerId,
                          b.istDefault,
                          QString::number(b.benutzerId) + QStringLiteral(" - ") + b.name,
                          b.strasse + QStringLiteral("\n") + b.ort + QStringLiteral("\n"),
                          {},
                          b.name});
    return eintraege;
}

QString BenutzerSeite::defaultMeldung(int position) const
{
    // value() gives an empty user for a position outside the list, so the name is then blank.
    return QStringLiteral("Der Benutzer ") + m_benutzer.value(position).name +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage BenutzerSeite::loeschFrage(int position,
                                                              const LoeschZaehlung& zaehlung) const
{
    const QString name = m_benutzer.value(position).name;
    const QString satz = ZaehlSatz::bilde(zaehlung.dienste);
    return {QStringLiteral("Soll der Benutzer\n") + name + QStringLiteral("\ngelöscht werden?"),
            QStringLiteral("Hinweis: Dem Benutzer\n") + name + QStringLiteral("\n ") + satz +
                QStringLiteral("\n\nDieser Vorgang kann nicht mehr rückgängig gemacht werden!")};
}

void BenutzerSeite::vorHinzufuegen()
{
    // Any number of 0 or less puts the form into add mode.
    bearbeiteBenutzerNr = -1;
    // The first level is the preset for a new user; first() requires that abcdItems is not empty.
    bearbeitePruefung = abcdItems.first();
}

void BenutzerSeite::vorBearbeiten(int position)
{
    // The form loads the record again by this number; the level set here is what it shows until
    // then.
    const Benutzer b = m_benutzer.value(position);
    bearbeiteBenutzerNr = b.benutzerId;
    bearbeitePruefung = b.pruefung;
}
