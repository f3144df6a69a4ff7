/*
 * Makes the folder, pipe or link, and starts the watching thread only once the pipe, and the link
 * if asked for, exists.
 */
#include "fremde_datei.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FremdeDatei::FremdeDatei(const QString& pfad, FremdeArt art)
{
    m_pipe = art == FremdeArt::VerknuepfungAufPipe ? pfad + QStringLiteral(".ziel") : pfad;
    if (art == FremdeArt::Ordner) {
        m_angelegt = QDir().mkpath(pfad);
        return;
    }
    m_angelegt = ::mkfifo(QFile::encodeName(m_pipe).constData(), 0600) == 0;
    if (art == FremdeArt::VerknuepfungAufPipe)
        m_angelegt = m_angelegt && QFile::link(m_pipe, pfad);
    if (!m_angelegt)
        return;
    m_wache = std::thread([this] {
        const QByteArray name = QFile::encodeName(m_pipe);
        while (!m_ende) {
            // With no reader this fails at once (ENXIO), so a valid descriptor proves one; closing
            // it gives the reader its end of file.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_geoeffnet = true;
                ::close(fd);
            }
            ::usleep(1000);
        }
    });
}
