#pragma once

#include <QtCore/qglobal.h>

// Only what the runner, the export tool and the tests use is exported from
// the shared library; everything else stays hidden.
#if defined(APP_LIBRARY)
#define APP_EXPORT Q_DECL_EXPORT
#else
#define APP_EXPORT Q_DECL_IMPORT
#endif
