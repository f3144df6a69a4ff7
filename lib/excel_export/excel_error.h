#pragma once

#include "app_global.h"

#include <QString>
#include <stdexcept>

// The workbook could not be built or encoded. meldung() is a German sentence
// fit for the message bar.
class APP_EXPORT ExcelError : public std::runtime_error {
public:
    explicit ExcelError(const QString& meldung)
        : std::runtime_error(meldung.toStdString())
        , m_meldung(meldung)
    {
    }
    QString meldung() const { return m_meldung; }

private:
    QString m_meldung;
};
