#pragma once

#include "dateisystem/datei_system.h"
#include "dateisystem/windows/windows_fehler.h"

namespace Dateisystem {

// What a name's attributes say lies there, whether they come from an open
// handle or from the folder's listing (which opens nothing): a junction or
// any other reparse point counts as a link, as a symbolic link does on POSIX.
Art artAus(DWORD attribute);

} // namespace Dateisystem
