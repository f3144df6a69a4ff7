#pragma once

#include "app_global.h"

#include <QString>
#include <QStringList>

// The names SQLite reads and writes for one database file: the file itself
// and the journal, write-ahead log and shared-memory index beside it.
namespace DatenbankDateien {

// "-journal", "-wal", "-shm", in that order.
APP_EXPORT const QStringList& begleitEndungen();

// The name SQLite works under: every link on the way resolved, the file's own
// included, as SQLite resolves it before it looks for a journal. For a name
// with nothing behind it, its folder resolved and the name kept.
APP_EXPORT QString kanonisch(const QString& pfad);

enum class Verknuepfung {
    Folgen,   // the program's own database, which a user may keep elsewhere through a link
    Ablehnen, // a file from elsewhere: a link in its place is refused
};

// Looks at the file and its companions without opening any of them, before
// SQLite does: SQLite opens a journal it finds to see whether it is hot, and
// a pipe under that name blocks the open for good; a folder or a link there
// would be taken for a part of the database. Anything but a regular file (or
// nothing) under one of these names throws Fehler (KeineDatei) with a
// sentence that names it; a missing database file is no failure.
APP_EXPORT void pruefeVorDemOeffnen(const QString& pfad, Verknuepfung verknuepfung);

} // namespace DatenbankDateien
