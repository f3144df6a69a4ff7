#pragma once

#include "app_global.h"

#include <QString>
#include <QStringList>

// What a killed process of this program leaves behind: the temporary files
// of a backup, a restore or a document write, and its folders in the
// system's temporary folder. Only the program's own name patterns are
// touched, and only in the folders it writes to.
namespace DateiReste {

// The name template for a folder of this process in the system's temporary
// folder (for QTemporaryDir): its process id tells later whether it is gone.
APP_EXPORT QString temporaererOrdner();

// Removes the leftovers in the given folders (the database's and the
// backups') and the temporary folders of processes that no longer run. Call
// it only while holding the instance lock, so that no other instance of the
// program is writing there. The paths removed.
APP_EXPORT QStringList aufraeumen(const QStringList& ordner);

} // namespace DateiReste
