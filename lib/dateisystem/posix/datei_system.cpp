/*
 * Carries out the file operations with POSIX calls and throws on failure, except where the result
 * itself can say that a name is missing or taken. Both lookups share one conversion from stat data
 * to Angaben. A NeueDatei owns its descriptor from anlegen on; the order is schreiben, sync,
 * schliessen, and the destructor closes what is still open without reporting an error.
 */
#include "dateisystem/datei_system.h"

#include "fehler/system_fehler.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dateisystem {

namespace {

// The first class that matches decides alone: an owner of a file with mode 0466 gets false,
// although group and others may write.
bool schreibbarNachRechten(const struct stat& st)
{
    if (st.st_uid == ::geteuid())
        return st.st_mode & S_IWUSR;
    if (st.st_gid == ::getegid())
        return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
}

Angaben angabenAus(int ergebnis, const struct stat& st)
{
    Angaben a;
    // Every failed lookup, not only that of a missing name, leaves the defaults with Art::Fehlt.
    if (ergebnis != 0)
        return a;
    if (S_ISREG(st.st_mode))
        a.art = Art::Datei;
    else if (S_ISDIR(st.st_mode))
        a.art = Art::Ordner;
    else if (S_ISLNK(st.st_mode))
        a.art = Art::Link;
    else
        a.art = Art::Anderes;
    a.groesse = st.st_size;
    // 5 s and 250000000 ns give 5250 ms.
    a.geaendertMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    // Keeps setuid, setgid and sticky beside the permission bits and drops the file type.
    a.modus = st.st_mode & 07777;
    a.schreibbar = schreibbarNachRechten(st);
    a.eigene = st.st_uid == ::geteuid();
    a.geraet = quint64(st.st_dev);
    a.nummer = quint64(st.st_ino);
    return a;
}

} // namespace

Angaben ansehen(const QString& pfad)
{
    struct stat st {};
    return angabenAus(::lstat(QFile::encodeName(pfad).constData(), &st), st);
}

Angaben ansehenDurchLinks(const QString& pfad)
{
    struct stat st {};
    return angabenAus(::stat(QFile::encodeName(pfad).constData(), &st), st);
}

bool gleicheDatei(const Angaben& a, const Angaben& b)
{
    // Two missing entries both hold the pair 0 and 0 and would otherwise count as one file.
    return a.art != Art::Fehlt && b.art != Art::Fehlt && a.geraet == b.geraet && a.nummer == b.nummer;
}

bool gleicherName(const QString& a, const QString& b)
{
    return a == b;
}

bool oeffneGewoehnlich(const QString& pfad, QFile& datei)
{
    // O_NONBLOCK lets the open of a pipe return without a writer; O_NOFOLLOW makes it fail when
    // the last part of the path is a link.
    const int fd =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Asked of the open descriptor, not of the path, so the answer holds for the very file that
    // will be read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

void ersetzen(const QString& von, const QString& nach)
{
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0)
        wirfSystemFehler(errno, nach, QStringLiteral("rename"));
}

void entfernen(const QString& pfad)
{
    if (::unlink(QFile::encodeName(pfad).constData()) != 0 && errno != ENOENT)
        wirfSystemFehler(errno, pfad, QStringLiteral("unlink"));
}

QByteArray bibliotheksName(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

QString persoenlicherOrdner()
{
    return qEnvironmentVariable("HOME");
}

bool bedeutetVoll(int fehlerNr)
{
    return fehlerNr == ENOSPC || fehlerNr == EDQUOT || fehlerNr == EFBIG;
}

bool prozessLaeuft(qint64 pid)
{
    // kill takes 0 and negative ids for process groups, and a number too large for pid_t would be
    // cut down to another id.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 sends nothing and only checks for the process; EPERM shows that it exists.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::optional<NeueDatei> NeueDatei::anlegen(const QString& pfad, unsigned modus, bool genau,
                                            const QString& gemeldet)
{
    // Kept as m_pfad, so failures of later writes name it too.
    const QString name = gemeldet.isEmpty() ? pfad : gemeldet;
    const int fd = ::open(QFile::encodeName(pfad).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0) {
        if (errno == EEXIST)
            return std::nullopt;
        wirfSystemFehler(errno, name, QStringLiteral("create"));
    }
    // The umask may have taken bits away, never added.
    if (genau)
        (void)::fchmod(fd, modus);
    return NeueDatei(name, fd);
}

NeueDatei::~NeueDatei()
{
    if (m_griff != keinGriff)
        ::close(int(m_griff));
}

void NeueDatei::schreiben(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(int(m_griff), p, size_t(rest));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            wirfSystemFehler(errno, m_pfad, QStringLiteral("write"));
        }
        // Without this, a write that takes nothing would repeat forever.
        if (n == 0)
            wirfSystemFehler(EIO, m_pfad, QStringLiteral("write"));
        // write may take only a part: if 6 of 10 bytes are taken, the next round offers the other
        // 4.
        p += n;
        rest -= n;
    }
}

void NeueDatei::sync()
{
    // The disk may refuse only now (delayed allocation, quotas, network file systems).
    while (::fsync(int(m_griff)) != 0) {
        if (errno != EINTR)
            wirfSystemFehler(errno, m_pfad, QStringLiteral("fsync"));
    }
}

void NeueDatei::schliessen()
{
    const int fd = int(m_griff);
    // Given up before the close, so the destructor does not close the same number again when this
    // throws.
    m_griff = keinGriff;
    if (::close(fd) != 0 && errno != EINTR)
        wirfSystemFehler(errno, m_pfad, QStringLiteral("close"));
}

} // namespace Dateisystem
