#include "daten/bericht_daten.h"

#include "datenbank/database.h"

BerichtDaten::BerichtDaten(QString datenbankPfad)
    : m_datenbankPfad(std::move(datenbankPfad))
{
}

QString BerichtDaten::benutzerStatement(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT * \n          FROM Benutzer\n          WHERE benutzer_id = ") +
           QString::number(benutzerNr) + QStringLiteral("\n        ");
}

QString BerichtDaten::gemeindeStatement(const QString& spalten, qint64 benutzerNr)
{
    return QStringLiteral("          SELECT ") + spalten +
           QStringLiteral("\n          FROM Gemeinde AS g\n"
                          "          WHERE EXISTS (SELECT 1 FROM Dienste AS d, Benutzer AS b\n"
                          "                        WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n                          AND +d.benutzer_id = b.benutzer_id\n"
                          "                          AND d.gemeinde_id = g.gemeinde_id)\n"
                          "          ORDER BY g.gemeinde_id\n        ");
}

QString BerichtDaten::dienstStatement(const QString& kopf, qint64 benutzerNr)
{
    return kopf + QString::number(benutzerNr) +
           QStringLiteral("\n              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n          ");
}

ResultRows BerichtDaten::lade(const QString& statement) const
{
    Database db = Database::open(m_datenbankPfad);
    ResultRows zeilen = db.query(statement);
    db.close();
    return zeilen;
}

ResultRows BerichtDaten::ersteZeile(const QString& statement) const
{
    Database db = Database::open(m_datenbankPfad);
    PreparedStatement abfrage = db.prepare(statement);
    abfrage.start();
    ResultRows zeilen;
    if (abfrage.step())
        zeilen.append(abfrage.row());
    abfrage.release();
    db.close();
    return zeilen;
}
