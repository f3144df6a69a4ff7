#pragma once

#include "app_global.h"
#include "datenbank/sql_value.h"

#include <QDate>
#include <QString>

// Moving a master-data date between the three forms it takes: the field text
// "dd.mm.yyyy", the stored integer yyyymmdd and a calendar date.

// The stored value (integer yyyymmdd or NULL) as field text; "" for anything
// that is not eight digits.
APP_EXPORT QString convertRawDateZumDatumMitPunkt(const SqlValue& value);

// Field text "dd.mm.yyyy" as the eight digits yyyymmdd; "" unless the text has
// exactly ten characters.
APP_EXPORT QString convertDatumZuDate(const QString& text);

// Whether the eight digits yyyymmdd name an existing day of the proleptic
// Gregorian calendar (year 0000 is a leap year). Anything but eight ASCII
// digits is not a date.
APP_EXPORT bool isValidDate(const QString& digits);

// The date as yyyymmdd, each part left-padded with "0"; "" for an invalid date.
APP_EXPORT QString toOriginalFormatString(const QDate& date);
