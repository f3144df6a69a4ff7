#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"

#include <QString>

// What a service's card and the question before editing it say about its
// submission: "abgerechnet am 5. Januar 2027 (PDF, Excel)", or, when the two
// documents were written on different days, "abgerechnet am 5. Januar 2027
// (PDF), 6. Januar 2027 (Excel)"; "" for a service never submitted. Days in
// local time.
class APP_EXPORT AbrechnungsVermerkText {
public:
    static QString fuer(const AbrechnungsVermerk& vermerk);
};
