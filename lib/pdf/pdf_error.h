#pragma once

#include "app_global.h"

#include <QString>
#include <stdexcept>

// The document could not be built: a font that does not load, or libharu
// refusing an operation. message() is German and fit to show to the user.
class APP_EXPORT PdfError : public std::runtime_error {
public:
    explicit PdfError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
