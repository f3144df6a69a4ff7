/*
 * Translates Windows error codes into errno numbers and Qt paths into native wide names, so that
 * failed Windows calls end in the same wirfSystemFehler as POSIX ones.
 */
#include "dateisystem/windows/windows_fehler.h"

#include "fehler/system_fehler.h"

#include <QDir>
#include <cerrno>

std::wstring breiterName(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad).toStdWString();
}

void wirfWindowsFehler(DWORD fehler, const QString& pfad, const QString& schritt)
{
    // The C library's numbers, so that one table decides what the user reads.
    int nr = EIO;
    switch (fehler) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        nr = ENOSPC;
        break;
    case ERROR_FILE_TOO_LARGE:
        nr = EFBIG;
        break;
    case ERROR_ACCESS_DENIED:
        nr = EACCES;
        break;
    case ERROR_WRITE_PROTECT:
        nr = EROFS;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        nr = ENOENT;
        break;
    case ERROR_DIRECTORY:
        nr = ENOTDIR;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        nr = EEXIST;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        nr = EBUSY;
        break;
    default:
        break;
    }
    // The Windows number stays in the step text because several codes share one errno: a sharing
    // and a lock violation both arrive as EBUSY. A code without a case arrives as EIO.
    wirfSystemFehler(nr, pfad, QStringLiteral("%1 (Windows-Fehler %2)").arg(schritt).arg(fehler));
}
