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
    // The line that warns that the services of several users go: empty when
    // the services belong to one user or each to another (anzahl equals
    // benutzer), else naming the users and wo, the place they go from.
    static QString alleBenutzerZeile(qint64 anzahl, qint64 benutzer, const QString& wo);
};
