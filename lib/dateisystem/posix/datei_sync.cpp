/*
 * Flushes a file or a folder through a descriptor opened only for that. A failure for the file
 * throws, one for the folder is ignored.
 */
#include "dateisystem/datei_sync.h"

#include "fehler/system_fehler.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void DateiSync::datei(const QString& pfad)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        wirfSystemFehler(errno, pfad, QStringLiteral("open"));
    while (::fsync(fd) != 0) {
        // A signal only interrupted the flush, so it is tried again.
        if (errno != EINTR) {
            // Saved first, since close may overwrite errno.
            const int fehlerNr = errno;
            ::close(fd);
            wirfSystemFehler(fehlerNr, pfad, QStringLiteral("fsync"));
        }
    }
    ::close(fd);
}

void DateiSync::ordner(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}
