/*
 * Carries out the file operations with Win32 calls on wide names. Lookups open a handle for the
 * attributes first and fall back to the folder's listing, which knows no file identity. One
 * function, artAus, sorts attributes into kinds for the lookups and for oeffneGewoehnlich alike. A
 * NeueDatei owns its HANDLE from anlegen until schliessen or the destructor, and only schliessen
 * reports a failed close.
 */
#include "dateisystem/datei_system.h"

#include "dateisystem/windows/datei_attribute.h"
#include "dateisystem/windows/windows_fehler.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace Dateisystem {

namespace {

// Others may read, write, rename or delete the file while it is open here.
constexpr DWORD alleTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

qint64 millisekunden(const FILETIME& zeit)
{
    // FILETIME counts 100 ns steps since 1601-01-01.
    const qint64 schritte = (qint64(zeit.dwHighDateTime) << 32) | zeit.dwLowDateTime;
    // The number subtracted is 1970-01-01 in these steps, and 10000 steps make 1 ms:
    // 116444736000010000 gives 1. Times before 1970 come out negative.
    return (schritte - 116444736000000000LL) / 10000;
}

// A handle that only reads the attributes: it opens files others have open
// and does not touch their data.
HANDLE oeffneAttribute(const QString& pfad, bool linksFolgen)
{
    // A folder can be opened only with FILE_FLAG_BACKUP_SEMANTICS; FILE_FLAG_OPEN_REPARSE_POINT
    // opens a link itself instead of its target.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (linksFolgen ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return CreateFileW(breiterName(pfad).c_str(), FILE_READ_ATTRIBUTES, alleTeilen, nullptr, OPEN_EXISTING,
                       flags, nullptr);
}

// The read-only attribute holds for all users alike, so the mode follows from it alone.
void rechteAus(DWORD attribute, Angaben& a)
{
    a.schreibbar = !(attribute & FILE_ATTRIBUTE_READONLY);
    a.modus = a.schreibbar ? 0666 : 0444;
    a.eigene = true;
}

Angaben angaben(const QString& pfad, bool linksFolgen)
{
    Angaben a;
    const HANDLE griff = oeffneAttribute(pfad, linksFolgen);
    if (griff != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info{};
        // Everything is read before it is judged, so a single CloseHandle serves every outcome.
        const DWORD typ = GetFileType(griff);
        const bool gelesen = GetFileInformationByHandle(griff, &info);
        CloseHandle(griff);
        // NUL, CON, a pipe: no file on a disk.
        if (typ != FILE_TYPE_DISK || !gelesen) {
            a.art = Art::Anderes;
            return a;
        }
        a.art = artAus(info.dwFileAttributes);
        // The halves have 32 bits each: high 1 and low 0 mean 4294967296 bytes. The cast must come
        // before the shift, which would be too wide for a DWORD.
        a.groesse = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        a.geaendertMs = millisekunden(info.ftLastWriteTime);
        rechteAus(info.dwFileAttributes, a);
        // The volume's serial number and the file's index together identify a file, whichever of
        // its names led here.
        a.geraet = info.dwVolumeSerialNumber;
        a.nummer = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        return a;
    }
    // Not even the attributes may be opened (a file being deleted, a folder
    // without rights): what the folder's listing tells.
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(breiterName(pfad).c_str(), GetFileExInfoStandard, &daten))
        return a;
    // The listing tells neither volume nor index, so geraet and nummer stay 0, which gleicheDatei
    // reads as unknown.
    a.art = artAus(daten.dwFileAttributes);
    a.groesse = (qint64(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    a.geaendertMs = millisekunden(daten.ftLastWriteTime);
    rechteAus(daten.dwFileAttributes, a);
    return a;
}

} // namespace

// The order matters: a junction has both the reparse and the directory attribute and must come out
// as a link.
Art artAus(DWORD attribute)
{
    if (attribute & FILE_ATTRIBUTE_REPARSE_POINT)
        return Art::Link;
    if (attribute & FILE_ATTRIBUTE_DIRECTORY)
        return Art::Ordner;
    if (attribute & FILE_ATTRIBUTE_DEVICE)
        return Art::Anderes;
    return Art::Datei;
}

Angaben ansehen(const QString& pfad)
{
    return angaben(pfad, false);
}

Angaben ansehenDurchLinks(const QString& pfad)
{
    return angaben(pfad, true);
}

bool gleicheDatei(const Angaben& a, const Angaben& b)
{
    // Two entries with unknown identity both hold zeros and must not count as the same file.
    return a.art != Art::Fehlt && b.art != Art::Fehlt && (a.geraet != 0 || a.nummer != 0) &&
           a.geraet == b.geraet && a.nummer == b.nummer;
}

bool gleicherName(const QString& a, const QString& b)
{
    // Separators are made alike first, so C:/Daten and c:\Daten are the same name.
    return QDir::toNativeSeparators(a).compare(QDir::toNativeSeparators(b), Qt::CaseInsensitive) == 0;
}

bool oeffneGewoehnlich(const QString& pfad, QFile& datei)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder already fails to open; a link opens as itself
    // and is turned away by artAus below.
    const HANDLE griff = CreateFileW(breiterName(pfad).c_str(), GENERIC_READ, alleTeilen, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (griff == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(griff) != FILE_TYPE_DISK || !GetFileInformationByHandle(griff, &info) ||
        artAus(info.dwFileAttributes) != Art::Datei) {
        CloseHandle(griff);
        return false;
    }
    // On success the descriptor owns the handle, so from then on _close releases both; until then
    // CloseHandle must do it.
    const int fd = _open_osfhandle(intptr_t(griff), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(griff);
        return false;
    }
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
}

void ersetzen(const QString& von, const QString& nach)
{
    // Write-through: the call returns once the move is on the disk, the
    // Windows counterpart of syncing the folder after a rename.
    if (!MoveFileExW(breiterName(von).c_str(), breiterName(nach).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        wirfWindowsFehler(GetLastError(), nach, QStringLiteral("MoveFileEx"));
}

void entfernen(const QString& pfad)
{
    if (DeleteFileW(breiterName(pfad).c_str()))
        return;
    // Read at once, since a later call may change it.
    const DWORD fehler = GetLastError();
    if (fehler != ERROR_FILE_NOT_FOUND && fehler != ERROR_PATH_NOT_FOUND)
        wirfWindowsFehler(fehler, pfad, QStringLiteral("DeleteFile"));
}

QByteArray bibliotheksName(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad).toUtf8();
}

QString persoenlicherOrdner()
{
    // Turned to forward slashes, the form Qt uses for paths.
    return QDir::fromNativeSeparators(qEnvironmentVariable("USERPROFILE"));
}

bool bedeutetVoll(int fehlerNr)
{
    return fehlerNr == ENOSPC || fehlerNr == EFBIG;
}

bool prozessLaeuft(qint64 pid)
{
    // A process id is a DWORD here; a larger number would be cut down to another id.
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return false;
    const HANDLE prozess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    // A refusal shows that the process exists; any other error counts as not running.
    if (!prozess)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so its exit
    // code decides.
    const bool laeuft = GetExitCodeProcess(prozess, &code) && code == STILL_ACTIVE;
    CloseHandle(prozess);
    return laeuft;
}

std::optional<NeueDatei> NeueDatei::anlegen(const QString& pfad, unsigned, bool, const QString& gemeldet)
{
    // Only the messages use this name; the file itself is created at pfad.
    const QString name = gemeldet.isEmpty() ? pfad : gemeldet;
    // CREATE_NEW fails on anything at the path, a link (even one leading
    // nowhere) included. The file takes the rights of its folder.
    const HANDLE griff =
        CreateFileW(breiterName(pfad).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE) {
        const DWORD fehler = GetLastError();
        if (fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS)
            return std::nullopt;
        wirfWindowsFehler(fehler, name, QStringLiteral("CreateFile"));
    }
    return NeueDatei(name, qintptr(griff));
}

NeueDatei::~NeueDatei()
{
    if (m_griff != keinGriff)
        CloseHandle(HANDLE(m_griff));
}

void NeueDatei::schreiben(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        // WriteFile counts in a DWORD, so data goes in pieces of at most 1 GiB: 2.5 GiB take three
        // calls when each piece is written whole.
        const DWORD stueck = DWORD(qMin<qint64>(rest, 1 << 30));
        DWORD geschrieben = 0;
        if (!WriteFile(HANDLE(m_griff), p, stueck, &geschrieben, nullptr))
            wirfWindowsFehler(GetLastError(), m_pfad, QStringLiteral("WriteFile"));
        // Success without progress would loop forever, so it is reported as a write fault.
        if (geschrieben == 0)
            wirfWindowsFehler(ERROR_WRITE_FAULT, m_pfad, QStringLiteral("WriteFile"));
        p += geschrieben;
        rest -= geschrieben;
    }
}

void NeueDatei::sync()
{
    if (!FlushFileBuffers(HANDLE(m_griff)))
        wirfWindowsFehler(GetLastError(), m_pfad, QStringLiteral("FlushFileBuffers"));
}

void NeueDatei::schliessen()
{
    const HANDLE griff = HANDLE(m_griff);
    // Cleared first, so the destructor does not close the handle a second time when this throws.
    m_griff = keinGriff;
    if (!CloseHandle(griff))
        wirfWindowsFehler(GetLastError(), m_pfad, QStringLiteral("CloseHandle"));
}

} // namespace Dateisystem
