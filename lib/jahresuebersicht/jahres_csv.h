#pragma once

#include "app_global.h"

#include <QByteArray>

class JahresUebersicht;

// The overview for spreadsheets set to German: UTF-8 with byte-order mark,
// ";" between fields, decimal comma. Header
// "Dienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer"; per employer one
// line for each month with services (Monat 1–12) and a line with Monat
// "Summe"; last a line "Gesamt;;…". Stunden and Vergütung with two decimals,
// Kilometer with one; Vergütung is empty when the user has no hourly rate.
//
// With a km rate at any employer of the year a column "Fahrtkosten" (euro,
// two decimals) follows "Kilometer".
//
// dienste(): the year's services one per row, for the tax return, in the
// same form: "Datum;Beginn;Ende;Dienstgeber;Art des Dienstes;Stunden;
// Vergütung;Kilometer;Fahrtkosten;Bemerkung", by start; Ende with its date
// when it is on another day; Vergütung empty without an hourly rate,
// Fahrtkosten empty where the employer has no km rate.
class APP_EXPORT JahresCsv {
public:
    // Both throw Fehler when a figure cannot be shown (JahresTexte::pruefeDarstellbar).
    static QByteArray text(const JahresUebersicht& u);
    static QByteArray dienste(const JahresUebersicht& u);
    // A field as written: quoted when it holds ";", a quote or a line break.
    static QString feld(const QString& text);
};
