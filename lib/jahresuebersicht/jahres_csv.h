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
class APP_EXPORT JahresCsv {
public:
    // Throws Fehler when a figure cannot be shown (JahresTexte::pruefeDarstellbar).
    static QByteArray text(const JahresUebersicht& u);
    // A field as written: quoted when it holds ";", a quote or a line break.
    static QString feld(const QString& text);
};
