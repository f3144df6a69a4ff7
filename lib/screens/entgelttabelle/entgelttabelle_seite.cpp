/*
 * Shows the pay rates as a list of cards and supplies the texts and record numbers for the actions
 * of the shared list page. ladeEintraege() keeps the records in m_entgelte and derives one card
 * from each, so a position passed to the other overrides leads back to its record. Adding and
 * editing hand over to the form through the shared bearbeiteEntgeltNr, which has to be set before
 * that form is constructed.
 */
#include "screens/entgelttabelle/entgelttabelle_seite.h"

#include "bausteine/feld_werte.h"
#include "bausteine/zaehl_satz.h"
#include "daten/entgelt_daten.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

// As base class and page each work with a table object, two are created on the same database: the
// first is owned by the base, m_tabelle serves the reads here.
EntgeltTabelleSeite::EntgeltTabelleSeite(QWidget* parent)
    : StammdatenListenSeite(std::make_unique<EntgeltDaten>(datenbank()),
                            {Route::entgeltHinzufuegen, Route::entgeltBearbeiten}, parent)
    , m_tabelle(datenbank())
{
    setObjectName(QStringLiteral("entgeltTabelleSeite"));
    // Stands in this constructor because virtual calls from the base constructor would not reach
    // ladeEintraege() of this class.
    _initDatabase();
}

QList<StammdatenListenSeite::Eintrag> EntgeltTabelleSeite::ladeEintraege()
{
    m_entgelte = m_tabelle.alle();
    QList<Eintrag> eintraege;
    for (const Entgelt& e : std::as_const(m_entgelte)) {
        // The text is used twice in different forms, so the replacement below works on a copy:
        // "2.25" stays as it is on the card and becomes "2,25" only in the text read aloud.
        const QString faktor = FeldWerte::zahlText(e.stundenFaktor, e.stundenFaktorFremd);
        // Heard as a whole, since seven cards share each group; the factor
        // with a German decimal comma, as a German voice reads it.
        const QString vorlesen = QStringLiteral("Gruppe ") + e.gruppe + QStringLiteral(", ") +
                                 e.artDesDienstes + QStringLiteral(", ") +
                                 QString(faktor).replace(QLatin1Char('.'), QLatin1Char(',')) +
                                 QStringLiteral(" Stunden");
        eintraege.append({e.entgeltId, e.istDefault, QStringLiteral("Gruppe: ") + e.gruppe,
                          e.artDesDienstes + QStringLiteral("\n") + faktor + QStringLiteral(" Std."),
                          vorlesen, e.artDesDienstes});
    }
    return eintraege;
}

QString EntgeltTabelleSeite::defaultMeldung(int position) const
{
    // A position outside the list yields a default record, which leaves the names in the message
    // empty.
    const Entgelt e = m_entgelte.value(position);
    return QStringLiteral("Der Vergütungssatz ") + e.gruppe + QStringLiteral(" | ") + e.artDesDienstes +
           QStringLiteral(" wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt angezeigt.");
}

StammdatenListenSeite::LoeschFrage EntgeltTabelleSeite::loeschFrage(int position,
                                                                    const LoeschZaehlung& zaehlung) const
{
    // The question names the kind of service and not the group, since a group letter is shared by
    // several cards and would not tell which rate is meant.
    const QString art = m_entgelte.value(position).artDesDienstes;
    const qint64 dienste = zaehlung.dienste;
    const qint64 benutzer = zaehlung.benutzer;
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
    // The form adds a rate for 0 or less, so the number left over from an earlier edit has to be
    // overwritten.
    bearbeiteEntgeltNr = -1;
}

void EntgeltTabelleSeite::vorBearbeiten(int position)
{
    bearbeiteEntgeltNr = m_entgelte.value(position).entgeltId;
}
