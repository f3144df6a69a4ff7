#include "vars_und_consts.h"

#include "plattform/plattform.h"

#include <QDir>

std::optional<qint64> gewaehlteBenutzerNr;
qint64 bearbeiteBenutzerNr = -1;
QString bearbeitePruefung = QStringLiteral("ohne Prüfung");
qint64 bearbeiteGemeindeNr = -1;
qint64 bearbeiteEntgeltNr = -1;
std::optional<qint64> bearbeiteDienstNr;

const QStringList abcdItems = {
    QStringLiteral("ohne Prüfung"), QStringLiteral("D-Prüfung"), QStringLiteral("C-Prüfung"),
    QStringLiteral("B-Prüfung"),    QStringLiteral("A-Prüfung"),
};

const QString prepareInsertEntgelte =
    QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, backgroundcolor, "
                   "textcolor, entgeltDefault) VALUES (?, ?, ?, ?, ?, ? )");

QString datenbank()
{
    return QDir(Plattform::documentsFolder().path()).filePath(QStringLiteral("tavikdienste.db"));
}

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
