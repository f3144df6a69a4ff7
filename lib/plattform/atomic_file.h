#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>

// Writes the whole file or nothing: the bytes go to a temporary file beside
// the target, which replaces the target only when everything was written.
// Throws Fehler (Voll, Schreibgeschuetzt or SchreibenFehlgeschlagen).
APP_EXPORT void writeFileAtomically(const QString& path, const QByteArray& bytes);
