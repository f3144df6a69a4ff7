/*
 * Lists the font files as regular, bold, italic, bold italic; PdfTheme is filled by position, so
 * the order decides which face is used.
 */
#include "berichte/bericht_schriften.h"

#include "plattform/assets.h"

PdfTheme berichtSchriften()
{
    return {Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Regular.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Bold.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Italic.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-BoldItalic.ttf"))};
}
