#pragma once

#include "app_global.h"
#include "daten/abfrage_bausteine.h"
#include "daten/dienst.h"

#include <QList>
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
// A stored service taken over as a new one: the service list or the edit
// screen sets it and goes back to the home screen, which fills its form with
// it once it shows again, and clears it.
APP_EXPORT extern std::optional<Dienst> uebernommenerDienst;

// The series the home screen stored last, which the message's "Rückgängig"
// and Ctrl+Z in the service list take back as a whole; none once taken back
// or when the next service is stored.
struct GespeicherteSerie {
    qint64 benutzerNr = 0;
    QList<qint64> dienstIds;
};
APP_EXPORT extern std::optional<GespeicherteSerie> letzteSerie;

// The exam levels in the order the user form offers them; the first is a new user's.
APP_EXPORT extern const QStringList abcdItems;

// Path of the database file in the user's documents folder.
APP_EXPORT QString datenbank();
