#include "plattform/atomic_file.h"

#include "dateisystem/datei_sync.h"
#include "dateisystem/datenbank_dateien.h"
#include "fehler/fehler.h"
#include "fehler/system_fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString anzeige(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void abgelehnt(const QString& meldung, const QString& path, const QString& grund)
{
    throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, meldung, path + QStringLiteral(": ") + grund);
}

// A path with its folder resolved through links, for comparing names of
// files that need not exist.
QString ortVon(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(ordner.isEmpty() ? info.absolutePath() : ordner).filePath(info.fileName());
}

// Whether the user may write the file by its permission bits; root's power
// to write anyway is not what the user set the bits for.
bool schreibbarNachRechten(const struct stat& st)
{
    if (st.st_uid == ::geteuid())
        return st.st_mode & S_IWUSR;
    if (st.st_gid == ::getegid())
        return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
}

// Refuses what must never be replaced by a document. The target is looked at
// through any links, as the rename would replace the file they lead to.
void pruefeZiel(const QString& path, const QByteArray& ziel, const QStringList& geschuetzt)
{
    // The journal of a database is found by its name alone: a document
    // written there while none exists would be taken for a hot journal at the
    // next open, and the database rolled back with it.
    // SQLite keeps them beside the file a linked database leads to; beside
    // the link's own name they are kept from too.
    const QString ort = ortVon(QFile::decodeName(ziel));
    for (const QString& datenbank : geschuetzt) {
        if (datenbank.isEmpty())
            continue;
        for (const QString& dbOrt : {ortVon(datenbank), DatenbankDateien::kanonisch(datenbank)})
            for (const QString& zusatz : DatenbankDateien::begleitEndungen())
                if (ort == dbOrt + zusatz)
                    abgelehnt(QStringLiteral("„%1“ gehört zur Datenbank von Tavik-Dienste und wird nicht "
                                             "beschrieben. Bitte einen anderen Dateinamen wählen.")
                                  .arg(anzeige(path)),
                              path, QStringLiteral("companion of %1").arg(datenbank));
    }
    struct stat st {};
    if (::stat(ziel.constData(), &st) != 0)
        return; // nothing there yet: nothing to protect
    if (S_ISDIR(st.st_mode))
        abgelehnt(QStringLiteral("„%1“ ist ein Ordner. Bitte einen Dateinamen wählen.").arg(anzeige(path)),
                  path, QStringLiteral("Ordner"));
    if (!S_ISREG(st.st_mode))
        abgelehnt(QStringLiteral("„%1“ ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein "
                                 "Socket). Dorthin wird nichts geschrieben.")
                      .arg(anzeige(path)),
                  path, QStringLiteral("keine gewöhnliche Datei"));
    // The rename would replace a file its owner protected from writing.
    if (!schreibbarNachRechten(st))
        throw Fehler(Fehler::Art::Schreibgeschuetzt,
                     QStringLiteral("„%1“ ist schreibgeschützt und wird nicht ersetzt. Bitte einen anderen "
                                    "Dateinamen wählen.")
                         .arg(anzeige(path)),
                     path + QStringLiteral(": keine Schreibrechte"));
    for (const QString& datenbank : geschuetzt) {
        if (datenbank.isEmpty())
            continue;
        // The journal files belong to the database as much as the file itself.
        const QString kanonisch = DatenbankDateien::kanonisch(datenbank);
        QStringList teile{datenbank};
        for (const QString& zusatz : DatenbankDateien::begleitEndungen())
            teile << kanonisch + zusatz;
        for (const QString& teil : std::as_const(teile)) {
            struct stat db {};
            if (::stat(QFile::encodeName(teil).constData(), &db) == 0 && db.st_dev == st.st_dev &&
                db.st_ino == st.st_ino)
                abgelehnt(QStringLiteral("„%1“ ist die Datenbank von Tavik-Dienste und wird nicht "
                                         "überschrieben. Bitte einen anderen Dateinamen wählen.")
                              .arg(anzeige(path)),
                          path, QStringLiteral("dieselbe Datei wie %1").arg(teil));
        }
    }
}

// The file a link leads to, so that the link itself stays; the path as given
// when nothing (or a dangling link) is there.
QByteArray zielVon(const QString& path)
{
    const QByteArray roh = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(roh.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        const QString kanonisch = QFileInfo(path).canonicalFilePath();
        if (!kanonisch.isEmpty())
            return QFile::encodeName(kanonisch);
    }
    return roh;
}

void schreibeAlles(int fd, const QByteArray& bytes, const QString& path)
{
    const char* p = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            wirfSystemFehler(errno, path, QStringLiteral("write"));
        }
        if (n == 0)
            wirfSystemFehler(EIO, path, QStringLiteral("write"));
        p += n;
        rest -= n;
    }
}

class TempDatei {
public:
    ~TempDatei()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    int fd() const { return m_fd; }
    const QByteArray& name() const { return m_name; }

    // Beside the target, so that the rename stays on one file system. New
    // files get the usual permissions (umask applies); an existing target
    // keeps its own.
    void anlegen(const QByteArray& ziel, const QString& path)
    {
        const QFileInfo info(QFile::decodeName(ziel));
        const QByteArray ordner = QFile::encodeName(info.absolutePath());
        const QByteArray basis = QFile::encodeName(info.fileName());
        for (int versuch = 0; versuch < 100; ++versuch) {
            // The ".tavik-" lets start-up know the file for its own after a kill.
            const QByteArray name = ordner + '/' + '.' + basis + ".tavik-" +
                                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                m_fd = fd;
                m_name = name;
                struct stat alt {};
                if (::stat(ziel.constData(), &alt) == 0)
                    (void)::fchmod(m_fd, alt.st_mode & 07777);
                return;
            }
            if (errno != EEXIST)
                wirfSystemFehler(errno, path, QStringLiteral("create"));
        }
        wirfSystemFehler(EEXIST, path, QStringLiteral("create"));
    }

    void schreiben(const QByteArray& bytes, const QString& path)
    {
        schreibeAlles(m_fd, bytes, path);
        // The disk may refuse only now (delayed allocation, quotas, network file systems).
        while (::fsync(m_fd) != 0) {
            if (errno != EINTR)
                wirfSystemFehler(errno, path, QStringLiteral("fsync"));
        }
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            wirfSystemFehler(errno, path, QStringLiteral("close"));
    }

    // After a successful rename the name belongs to the target.
    void uebergeben() { m_name.clear(); }

private:
    int m_fd = -1;
    QByteArray m_name;
};

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, const QStringList& geschuetzt)
{
    if (path.isEmpty())
        abgelehnt(QStringLiteral("Es wurde kein Dateiname angegeben."), path, QStringLiteral("leerer Pfad"));
    const QByteArray ziel = zielVon(path);
    pruefeZiel(path, ziel, geschuetzt);

    TempDatei temp;
    temp.anlegen(ziel, path);
    temp.schreiben(bytes, path);
    // Looked at once more: the target may have changed while the bytes were written.
    pruefeZiel(path, ziel, geschuetzt);
    if (::rename(temp.name().constData(), ziel.constData()) != 0)
        wirfSystemFehler(errno, path, QStringLiteral("rename"));
    temp.uebergeben();
    DateiSync::ordner(QFileInfo(QFile::decodeName(ziel)).absolutePath());
}

void writeScratchFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        wirfSystemFehler(errno, path, QStringLiteral("create"));
    try {
        schreibeAlles(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        ::unlink(name.constData());
        throw;
    }
    if (::close(fd) != 0 && errno != EINTR) {
        const int fehler = errno;
        ::unlink(name.constData());
        wirfSystemFehler(fehler, path, QStringLiteral("close"));
    }
}
