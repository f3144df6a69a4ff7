#pragma once

#include "app_global.h"

#include <QString>

namespace Dateisystem {

// The folder of the file that holds this code: the program's library, or a
// program that has the code in itself (the export tool). The parts of the
// program that are loaded only when needed lie beside the library.
APP_EXPORT QString ordnerDieserBibliothek();

} // namespace Dateisystem
