#pragma once

#include "app_global.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The small line pictures of the master-data screens, drawn in the colour of
// the current theme so that they follow a switch between light and dark.
enum class Symbol {
    Keins,
    Plus,
    Stift,
    Papierkorb,
    Info,
    Person,
    PersonPlus,
    PersonPin,
    Haus,
    Ort,
    Kalender,
    Telefon,
    Brief,
    Euro,
    Stufen,
    Notiz,
    Abschluss,
    Kreuz,
    Kirche,
    Beginn,      // an arrow out of a bar: where something starts
    LetzteSeite, // an arrow into a bar: where something ends
    Lupe,
    Sicherung, // a clock in an arrow turning back: an earlier state
    Kopie,     // a sheet with another behind it: taken over as a new one
};

class APP_EXPORT Symbole {
public:
    // Draws the symbol into rect (any square; the drawing is made on a 24×24 grid).
    static void zeichne(QPainter& painter, Symbol symbol, const QRectF& rect, const QColor& farbe);
};
