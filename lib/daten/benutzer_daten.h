#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the users: the list, one user, the form's insert and
// update, the default mark and the delete together with the user's services.
class APP_EXPORT BenutzerDaten : public StammdatenTabelle {
public:
    // The default mark, the count and the delete come from StammdatenTabelle.
    explicit BenutzerDaten(const QString& pfad);

    Datenart art() const override { return Datenart::Benutzer; }

    // Every user, in the order the database returns them.
    QList<Benutzer> alle();
    // One user; none when no user has this number.
    std::optional<Benutzer> lade(qint64 benutzerNr);
    // The one reader of a row of Benutzer (all columns).
    static Benutzer ausZeile(const ResultRow& zeile);

    // Returns the identifier the database gave the new user; benutzer_default
    // keeps its default 0. Id and default mark of the record are not written.
    qint64 fuegeHinzu(const Benutzer& benutzer);
    // False when no user has this number. The default mark is not touched.
    bool aktualisiere(qint64 benutzerNr, const Benutzer& benutzer);
};
