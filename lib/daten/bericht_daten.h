#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"

#include <QList>
#include <QString>
#include <optional>

// What the loads of both export screens share: the user, the employers
// with services of the user and whether there are services, each row read
// into its record here; the statements are the reports' own
// (BerichtAnweisungen). Each load opens the database file, runs its
// statement and closes the file again; failures throw Fehler.
class APP_EXPORT BerichtDaten {
public:
    explicit BerichtDaten(QString datenbankPfad);

    // The user; none when no user has this number.
    std::optional<Benutzer> benutzer(qint64 benutzerNr) const;
    // The employers with at least one service of the user, in the order of
    // their ids, each with its travel costs (statement G-PDF or G-XLS).
    QList<BerichtGemeinde> gemeinden(AbrechnungsArt bericht, qint64 benutzerNr) const;
    // Whether the user has any service: the statement S-PDF or S-XLS, stepped
    // once instead of being read to its end.
    bool hatDienste(AbrechnungsArt bericht, qint64 benutzerNr) const;

private:
    QString m_datenbankPfad;
};
