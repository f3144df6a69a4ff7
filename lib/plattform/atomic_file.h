#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

class APP_EXPORT FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& path, const QString& reason)
        : std::runtime_error(reason.toStdString())
        , m_path(path)
        , m_reason(reason)
    {
    }
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Writes the whole file or nothing: the bytes go to a temporary file beside
// the target, which replaces the target only when everything was written.
APP_EXPORT void writeFileAtomically(const QString& path, const QByteArray& bytes);
