/*
 * Builds a fresh SQLite database on disk for benchmarks that need a realistic stock of services.
 * The schema, the user, the employers and the services go in through one connection; the pay rates
 * follow through EntgeltDaten, which gets only the path, after that connection has left its scope.
 * Callers lose any tavikdienste.db already in the folder.
 */
#pragma once

#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QDir>
#include <QFile>

// A database like a long-serving musician's: one user, four employers (the
// first the default), the standard pay rates and anzahl services an hour apart.
inline void fuelleBenchDatenbank(const QString& ordner, int anzahl)
{
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(QStringLiteral("tavikdienste.db"));
    // Rows of an earlier run would shift the ids, and the services below count on employers 1 to
    // 4.
    QFile::remove(pfad);
    {
        Database db = Database::open(pfad);
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        Transaction tx(db);
        db.execute(
            QStringLiteral("INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, "
                           "organist, pruefung, telefon, email, bemerkung, sonstiges, benutzer_default) "
                           "VALUES ('Anna', 'Anna', 'Muster', '', '', 0, 1, 'C-Prüfung', '', '', '', "
                           "'', 1)"));
        for (int g = 1; g <= 4; ++g)
            db.execute(
                QStringLiteral("INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, "
                               "taetigals, vereinbarung, bemerkung, sonstiges, gemeindedefault) VALUES "
                               "(?, '', '', '12', '', '', '', '', '', '', '', ?)"),
                {QStringLiteral("Gemeinde %1").arg(g), g == 1 ? 1 : 0});
        PreparedStatement dienst = db.prepare(QStringLiteral(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const qint64 start = 1704067200000;
        // For i = 5 the row gets employer 2, rate 6 and a start five hours after the first. It
        // lasts 90 minutes and so overlaps the next by 30. LL keeps the product in 64 bits; a
        // 32-bit int would overflow from i = 597.
        for (int i = 0; i < anzahl; ++i)
            dienst.execute({1, 1 + i % 4, 1 + i % 29, start + i * 3600000LL, start + i * 3600000LL + 5400000,
                            5400000, QStringLiteral("12"), QStringLiteral("Bemerkung")});
        dienst.release();
        tx.commit();
    }
    EntgeltDaten(pfad).addEntgelltList();
}
