#pragma once

#include "app_global.h"

// Parts of the program that live in libraries of their own beside the
// program's library and are loaded when first used: the document writers
// (libharu, libxlsxwriter with OpenSSL's libcrypto) and the month chart (Qt
// Charts with OpenGL). No screen of the start needs them, and their
// libraries cost every start some 3 ms and 3 MiB. A part registers its
// implementation with the interface it serves while its library loads; a
// program that holds a part itself (the export tool) has it registered from
// its start.
namespace Modul {

// The library of the writers and of the chart.
inline constexpr const char* schreiber = "tavikschreiber";
inline constexpr const char* diagramm = "tavikdiagramm";

// Loads the library of that name from the folder of the program's library,
// once; the parts in it register as it loads. Throws Fehler when it is
// missing or does not load.
APP_EXPORT void laden(const char* name);

} // namespace Modul
