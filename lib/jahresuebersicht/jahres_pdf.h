#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QDateTime>

class JahresUebersicht;

// The overview as a PDF: a first page with the four figures, the allowance
// and the table per employer and month, then the trips over as many pages as
// they need, every page with "Seite x von y". Throws Fehler.
class APP_EXPORT JahresPdf {
public:
    static QByteArray dokument(const JahresUebersicht& u,
                               const QDateTime& erstellt = QDateTime::currentDateTime());
};
