#include "dateisystem/datei_art.h"

#include "dateisystem/windows/windows_fehler.h"

// The attributes come from the folder's listing: nothing is opened. A
// junction or any other reparse point counts as a link, as a symbolic link
// does on POSIX.
DateiArt dateiArtVon(const QString& pfad)
{
    const DWORD attribute = GetFileAttributesW(breiterName(pfad).c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) {
        const DWORD fehler = GetLastError();
        return fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND ? DateiArt::Fehlt
                                                                                : DateiArt::Anderes;
    }
    if (attribute & FILE_ATTRIBUTE_REPARSE_POINT)
        return DateiArt::Verknuepfung;
    if (attribute & FILE_ATTRIBUTE_DIRECTORY)
        return DateiArt::Ordner;
    if (attribute & FILE_ATTRIBUTE_DEVICE)
        return DateiArt::Anderes;
    return DateiArt::Datei;
}
