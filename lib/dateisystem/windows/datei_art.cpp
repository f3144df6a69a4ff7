/*
 * Reads a name's attributes and lets artAus, which the other Windows lookups use too, choose the
 * kind.
 */
#include "dateisystem/datei_art.h"

#include "dateisystem/windows/datei_attribute.h"

// The attributes come from the folder's listing: nothing is opened.
DateiArt dateiArtVon(const QString& pfad)
{
    const DWORD attribute = GetFileAttributesW(breiterName(pfad).c_str());
    // Only these two errors count as nothing there; a refusal for lack of rights must not pass for
    // a free name.
    if (attribute == INVALID_FILE_ATTRIBUTES) {
        const DWORD fehler = GetLastError();
        return fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND ? DateiArt::Fehlt
                                                                                : DateiArt::Anderes;
    }
    switch (Dateisystem::artAus(attribute)) {
    case Dateisystem::Art::Datei:
        return DateiArt::Datei;
    case Dateisystem::Art::Ordner:
        return DateiArt::Ordner;
    case Dateisystem::Art::Link:
        return DateiArt::Verknuepfung;
    // artAus does not return Fehlt; the case is listed to cover the whole enum.
    case Dateisystem::Art::Fehlt:
    case Dateisystem::Art::Anderes:
        break;
    }
    return DateiArt::Anderes;
}
