#include "dateisystem/datei_sync.h"

#include "dateisystem/windows/windows_fehler.h"

void DateiSync::datei(const QString& pfad)
{
    // FlushFileBuffers needs a handle that may write, though nothing is written.
    const HANDLE griff = CreateFileW(breiterName(pfad).c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE)
        wirfWindowsFehler(GetLastError(), pfad, QStringLiteral("CreateFile"));
    if (!FlushFileBuffers(griff)) {
        const DWORD fehler = GetLastError();
        CloseHandle(griff);
        wirfWindowsFehler(fehler, pfad, QStringLiteral("FlushFileBuffers"));
    }
    CloseHandle(griff);
}

void DateiSync::ordner(const QString&)
{
    // Windows has no handle to sync a folder by; the renames that need it
    // are written through (Dateisystem::ersetzen).
}
