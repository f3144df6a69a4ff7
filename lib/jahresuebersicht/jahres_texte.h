#pragma once

#include "app_global.h"

#include <QString>

class JahresUebersicht;

// The overview's numbers and sentences in German, for the screen and both
// documents alike.
class APP_EXPORT JahresTexte {
public:
    // Rounded half away from zero at the last place: 2140 → "2.140,00",
    // 0.125 with two places → "0,13". Without grouping for spreadsheets.
    static QString zahl(double wert, int stellen, bool gruppieren = true);
    static QString euro(double wert) { return zahl(wert, 2) + QStringLiteral(" €"); }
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
};
