#pragma once

#include "app_global.h"
#include "daten/abfrage_bausteine.h"

#include <QString>
#include <QStringList>
#include <optional>

// Selections that screens hand to each other: the opening screen sets one of
// these before it opens a route, the opened screen reads it. Nothing is persisted.
APP_EXPORT extern std::optional<qint64> gewaehlteBenutzerNr;
APP_EXPORT extern qint64 bearbeiteBenutzerNr;
APP_EXPORT extern QString bearbeitePruefung;
APP_EXPORT extern qint64 bearbeiteGemeindeNr;
APP_EXPORT extern qint64 bearbeiteEntgeltNr;
APP_EXPORT extern std::optional<qint64> bearbeiteDienstNr;

// The exam levels in the order the user form offers them; the first is a new user's.
APP_EXPORT extern const QStringList abcdItems;

// Path of the database file in the user's documents folder.
APP_EXPORT QString datenbank();
