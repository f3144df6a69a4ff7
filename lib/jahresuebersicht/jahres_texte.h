#pragma once

#include "app_global.h"

#include <QString>
#include <optional>

class JahresUebersicht;

// The overview's numbers and sentences in German, for the screen and both
// documents alike. Every figure passes one check (einheiten()): what it cannot
// count exactly (a stored rate of 1e19, infinity, NaN) shows as "—" on the
// screen, and the documents refuse to be made (pruefeDarstellbar()).
class APP_EXPORT JahresTexte {
public:
    // The value in whole units of its last place (cents with two places),
    // rounded half away from zero; none when it is not finite or counts more
    // units than a double holds exactly (2^53), beyond which the last places
    // would be made up.
    static std::optional<qint64> einheiten(double wert, int stellen);
    // What stands for a figure einheiten() refuses.
    static QString strich() { return QStringLiteral("—"); }

    // Rounded half away from zero at the last place: 2140 → "2.140,00",
    // 0.125 with two places → "0,13"; strich() when einheiten() refuses.
    // Without grouping for spreadsheets.
    static QString zahl(double wert, int stellen, bool gruppieren = true);
    static QString euro(double wert)
    {
        const QString text = zahl(wert, 2);
        return text == strich() ? text : text + QStringLiteral(" €");
    }
    static QString stunden(double wert) { return zahl(wert, 2); }
    static QString km(double wert) { return zahl(wert, 1); }
    static QString monat(int monat);     // 1 → "Januar"
    static QString monatKurz(int monat); // 1 → "Jan."

    // "2.140,00 € von 3.300,00 € Übungsleiterfreibetrag (geschätzt)"
    static QString freibetrag(const JahresUebersicht& u);
    // "Der Freibetrag ist um 140,00 € überschritten.", or "" within it.
    static QString ueberschritten(const JahresUebersicht& u);
    // "2 Kilometerangaben sind keine Zahl und zählen 0.", or "" when all are.
    static QString keineZahl(int anzahl);
    static QString dienste(int anzahl); // "1 Diensteinsatz", "3 Diensteinsätze"

    // The first figure of the overview einheiten() refuses, named for a
    // sentence ("die Vergütung bei St. Marien im Januar"); none when all pass.
    static std::optional<QString> ersteUndarstellbare(const JahresUebersicht& u);
    // The note the screen shows under its figures when one is "—"; "" else.
    static QString undarstellbarHinweis(const JahresUebersicht& u);
    // Throws Fehler naming that figure: a document is never written with one
    // it cannot show.
    static void pruefeDarstellbar(const JahresUebersicht& u);
};
