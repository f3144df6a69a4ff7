#pragma once

#include "app_global.h"
#include "daten/gemeinde.h"
#include "daten/stammdaten_tabelle.h"

#include <QHash>

// Every statement on the employers: the list, one employer, the form's insert
// and update, the default mark and the delete together with its services.
class APP_EXPORT GemeindeDaten : public StammdatenTabelle {
public:
    // The default mark, the count and the delete come from StammdatenTabelle.
    explicit GemeindeDaten(const QString& pfad);

    Datenart art() const override { return Datenart::Gemeinden; }

    // Every employer, in the order the database returns them.
    QList<Gemeinde> alle();
    // One employer; none when no employer has this number.
    std::optional<Gemeinde> lade(qint64 gemeindeNr);
    // The one reader of a row of Gemeinde (all columns); its travel costs
    // are in a table of their own.
    static Gemeinde ausZeile(const ResultRow& zeile);
    // The travel costs of every employer that has any set, by gemeinde_id,
    // on a connection of another data unit's load; none in a read-only
    // older file.
    static QHash<qint64, Fahrtkosten> fahrtkosten(Database& db);

    // loesche() takes the services of every user at this employer.

    // Returns the identifier the database gave the new employer; gemeindedefault keeps its default 0.
    // Id and default mark of the record are not written; its travel costs are, in the same transaction.
    qint64 fuegeHinzu(const Gemeinde& gemeinde);
    // False when no employer has this number. The default mark is not touched.
    bool aktualisiere(qint64 gemeindeNr, const Gemeinde& gemeinde);
};
