#pragma once

#include "app_global.h"
#include "pdf/pdf_theme.h"

// The four faces of Source Sans Pro that every PDF of the program is set in,
// as files libharu can load.
APP_EXPORT PdfTheme berichtSchriften();
