#pragma once

#include "app_global.h"

#include <QString>
#include <stdexcept>

// The PDF report could not be made; nothing was written. meldung() is the
// German text for the message bar.
class APP_EXPORT PdfExportFehler : public std::runtime_error {
public:
    explicit PdfExportFehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString())
        , m_meldung(meldung)
    {
    }
    QString meldung() const { return m_meldung; }

private:
    QString m_meldung;
};
