#pragma once

#include "app_global.h"

#include <QString>

// The sentence of a delete question that says how many recorded services go
// with the master record. The three lists word it alike and differ only in
// what follows the sentences for none and for several.
struct APP_EXPORT ZaehlSatzZusatz {
    QString nachKeinem;   // appended to the sentence for no services
    QString vorEbenfalls; // inserted before "ebenfalls" in the sentence for several
    QString nachMehreren; // appended to the sentence for several
};

class APP_EXPORT ZaehlSatz {
public:
    static QString bilde(qint64 anzahl, const ZaehlSatzZusatz& zusatz = {});
};
