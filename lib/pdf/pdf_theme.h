#pragma once

#include "app_global.h"

#include <QString>

// The four TrueType faces of a document, as files on disk (libharu reads
// fonts from files only). Texts whose style names no size use 12 pt regular black.
struct APP_EXPORT PdfTheme {
    QString regular;
    QString bold;
    QString italic;
    QString boldItalic;
};
