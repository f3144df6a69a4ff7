#pragma once

// A database for the year's overview, written with plain statements as
// another program would: two employers, services across New Year and a
// month's end, the km texts "12,5", "12.5", "ca. 5", "" and NULL, a service
// whose pay rate was deleted, and a second user without an hourly rate.
// The times are local (the tests run in Europe/Berlin).

#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QDateTime>

struct JahresBeispiel {
    qint64 maxi = 0;   // hourly rate 20.00
    qint64 moritz = 0; // no hourly rate
    qint64 marien = 0;
    qint64 hirten = 0;

    static qint64 ms(int j, int m, int t, int h, int min)
    {
        return QDateTime(QDate(j, m, t), QTime(h, min)).toMSecsSinceEpoch();
    }

    static JahresBeispiel schreibe(const QString& pfad, double stundenSatz = 20.0)
    {
        JahresBeispiel b;
        Database db = Database::open(pfad);
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        db.execute("INSERT INTO Benutzer (name, stundenSatz) VALUES ('Maxi', ?)", {stundenSatz});
        b.maxi = db.lastInsertId();
        db.execute("INSERT INTO Benutzer (name, stundenSatz) VALUES ('Moritz', NULL)");
        b.moritz = db.lastInsertId();
        db.execute("INSERT INTO Gemeinde (name, km) VALUES ('Zum Guten Hirten', '8')");
        b.hirten = db.lastInsertId();
        db.execute("INSERT INTO Gemeinde (name, km) VALUES ('St. Marien', '12,5')");
        b.marien = db.lastInsertId();
        db.execute("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                   "VALUES ('A', 'Hauptgottesdienst mit Abendmahl', 3.0, 0)");
        const qint64 haupt = db.lastInsertId();
        db.execute("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                   "VALUES ('C', 'Predigtgottesdienst', 2.0, 0)");
        const qint64 predigt = db.lastInsertId();
        db.execute("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                   "VALUES ('D', 'Taufe', 1.5, 0)");
        const qint64 geloescht = db.lastInsertId();

        const auto dienst = [&](qint64 benutzer, qint64 gemeinde, qint64 entgelt, qint64 von,
                                const SqlValue& km) {
            db.execute("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (?, ?, ?, ?, ?, 3600000, ?, '')",
                       {benutzer, gemeinde, entgelt, von, von + 3600000, km});
        };
        // New Year's Eve and the first minutes of the new year: in UTC both are 2025.
        dienst(b.maxi, b.marien, haupt, ms(2025, 12, 31, 23, 30), SqlValue("12,5"));
        dienst(b.maxi, b.marien, haupt, ms(2026, 1, 1, 0, 15), SqlValue("12.5"));
        // The last minute of January and the first of February.
        dienst(b.maxi, b.hirten, predigt, ms(2026, 1, 31, 23, 59), SqlValue("ca. 5"));
        dienst(b.maxi, b.hirten, predigt, ms(2026, 2, 1, 0, 0), SqlValue(""));
        dienst(b.maxi, b.marien, predigt, ms(2026, 3, 15, 10, 0), SqlValue());
        dienst(b.maxi, b.hirten, haupt, ms(2026, 12, 24, 22, 0), SqlValue("7"));
        // Its pay rate is gone: counted nowhere, as in the reports.
        dienst(b.maxi, b.marien, geloescht, ms(2026, 4, 5, 10, 0), SqlValue("100"));
        dienst(b.moritz, b.marien, predigt, ms(2026, 5, 1, 10, 0), SqlValue("3"));
        db.execute("DELETE FROM EntgeltTabelle WHERE entgelt_id = ?", {geloescht});
        return b;
    }
};
