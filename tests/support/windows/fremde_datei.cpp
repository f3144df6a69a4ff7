#include "fremde_datei.h"

#include <QDir>

// Named pipes live in \\.\pipe\, never in a folder, and a link to one cannot
// be made either: of the three only the folder exists on Windows, and a case
// that asks for a pipe fails at its check of angelegt() (scripts/windows/test
// leaves those out).
FremdeDatei::FremdeDatei(const QString& pfad, FremdeArt art)
    : m_pipe(pfad)
{
    if (art == FremdeArt::Ordner)
        m_angelegt = QDir().mkpath(pfad);
}
