/*
 * Defines the selections the screens share, with -1 or an empty optional where nothing is chosen
 * yet, plus the exam levels and the path of the database.
 */
#include "vars_und_consts.h"

#include "plattform/plattform.h"

#include <QDir>

std::optional<qint64> gewaehlteBenutzerNr;
qint64 bearbeiteBenutzerNr = -1;
// The same text as the first entry of abcdItems.
QString bearbeitePruefung = QStringLiteral("ohne Prüfung");
qint64 bearbeiteGemeindeNr = -1;
qint64 bearbeiteEntgeltNr = -1;
std::optional<qint64> bearbeiteDienstNr;
std::optional<Dienst> uebernommenerDienst;
std::optional<GespeicherteSerie> letzteSerie;

const QStringList abcdItems = {
    QStringLiteral("ohne Prüfung"), QStringLiteral("D-Prüfung"), QStringLiteral("C-Prüfung"),
    QStringLiteral("B-Prüfung"),    QStringLiteral("A-Prüfung"),
};

QString datenbank()
{
    return QDir(Plattform::documentsFolder().path()).filePath(QStringLiteral("tavikdienste.db"));
}
