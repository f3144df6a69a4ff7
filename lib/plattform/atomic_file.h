#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the whole file or nothing. The bytes go to a temporary file beside
// the target; every write is checked, the file is flushed to the disk, and
// only then does it replace the target, whose folder is synced after. On any
// failure the old file stays as it was and the temporary file is removed.
//
// Refused before anything is written: a target that is one of `geschuetzt`
// (the database, found by device and inode, so links and "../" paths do not
// slip through), a folder, a device, a pipe or a socket. A symbolic link to
// an ordinary file is kept; the file it points to is replaced.
//
// Throws Fehler (Voll, Schreibgeschuetzt, Fehlt or SchreibenFehlgeschlagen).
APP_EXPORT void writeFileAtomically(const QString& path, const QByteArray& bytes,
                                    const QStringList& geschuetzt = {});

// Writes a new file that lives only as long as the process, in a folder of
// its own (a font handed to a library that reads from disk only): every
// write and the close are checked, but nothing is synced to the disk and
// nothing is replaced; an existing file at path is refused. On failure the
// partial file is removed. Throws Fehler like writeFileAtomically.
APP_EXPORT void writeScratchFile(const QString& path, const QByteArray& bytes);
