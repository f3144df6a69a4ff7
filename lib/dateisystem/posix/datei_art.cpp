/*
 * Asks lstat for the kind of entry, so a link is reported as itself and its target is not looked
 * at.
 */
#include "dateisystem/datei_art.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

DateiArt dateiArtVon(const QString& pfad)
{
    struct stat st {};
    // ENOTDIR means that a part of the path is no folder, so nothing can lie beneath it.
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DateiArt::Fehlt : DateiArt::Anderes;
    if (S_ISREG(st.st_mode))
        return DateiArt::Datei;
    if (S_ISDIR(st.st_mode))
        return DateiArt::Ordner;
    if (S_ISLNK(st.st_mode))
        return DateiArt::Verknuepfung;
    if (S_ISFIFO(st.st_mode))
        return DateiArt::Pipe;
    return DateiArt::Anderes;
}
