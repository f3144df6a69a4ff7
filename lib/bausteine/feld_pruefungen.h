#pragma once

#include "app_global.h"

#include <QString>
#include <functional>

// The field checks the master-data forms share. A check returns the message to
// show under the field, or "" when the text passes.
using FeldPruefung = std::function<QString(const QString& text)>;

class APP_EXPORT FeldPruefungen {
public:
    // The empty text fails with meldung.
    static FeldPruefung pflicht(const QString& meldung);
    // Empty passes; anything else must be a well-formed address.
    static FeldPruefung email();
    // Empty passes; otherwise a decimal number with "," or "." (FeldWerte::dezimal).
    static FeldPruefung dezimal(const QString& meldung);
    // Empty passes; a full "dd.mm.yyyy" passes when it names an existing day;
    // a partial date fails with meldung.
    static FeldPruefung datum(const QString& meldung);
};
