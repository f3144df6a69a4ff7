#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, or none when it cannot be read: what the tests compare
// before and after an operation that must leave a file alone.
inline QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
