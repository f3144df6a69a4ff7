#include "daten/abfrage_bausteine.h"

const QString prepareInsertEntgelte =
    QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, backgroundcolor, "
                   "textcolor, entgeltDefault) VALUES (?, ?, ?, ?, ?, ? )");

// Only integers are written into these texts, so no input can change the statement.
QString holeBenutzerMitNr(qint64 nr)
{
    return QStringLiteral("SELECT * FROM Benutzer WHERE benutzer_id = %1; ").arg(nr);
}

QString holeGemeindeMitNr(qint64 nr)
{
    return QStringLiteral("SELECT * FROM Gemeinde WHERE gemeinde_id = %1; ").arg(nr);
}

QString holeEntgeltMitNr(qint64 nr)
{
    return QStringLiteral("SELECT * FROM EntgeltTabelle WHERE entgelt_id = %1; ").arg(nr);
}
