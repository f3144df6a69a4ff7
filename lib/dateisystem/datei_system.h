#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <optional>

// The file operations the program needs beyond what Qt offers, in one form
// for every system (posix/ and windows/ hold the two implementations): what
// lies at a path without following a link, a new file created exclusively
// and written with every byte checked, a rename that replaces its target in
// one step, and the name a C library opens a file by.
namespace Dateisystem {

enum class Art {
    Fehlt,
    Datei,
    Ordner,
    // A symbolic link; on Windows also a junction or any other reparse point.
    Link,
    // A device, a pipe or a socket.
    Anderes,
};

struct Angaben {
    Art art = Art::Fehlt;
    qint64 groesse = 0;
    qint64 geaendertMs = 0; // last change, milliseconds since the epoch
    // The permission bits (POSIX); on Windows 0666, or 0444 for a read-only file.
    unsigned modus = 0;
    // Whether the user may write it by its own rights (the owner's, group's
    // or others' bits that apply; the read-only attribute on Windows). The
    // administrator's power to write anyway is not what the user set them for.
    bool schreibbar = false;
    // Whether it belongs to the user running the program (always on Windows,
    // where a user's folders are their own).
    bool eigene = false;
    // The same file under two names has the same pair.
    quint64 geraet = 0;
    quint64 nummer = 0;
};

// What is at the path itself: a link is reported as a link.
APP_EXPORT Angaben ansehen(const QString& pfad);
// What is at the end of any links.
APP_EXPORT Angaben ansehenDurchLinks(const QString& pfad);
APP_EXPORT bool gleicheDatei(const Angaben& a, const Angaben& b);

// Whether two paths name the same place by their letters: exactly on POSIX,
// regardless of case on Windows, whose file names ignore it.
APP_EXPORT bool gleicherName(const QString& a, const QString& b);

// Opens a file for reading only if it is an ordinary file in its own name:
// no link (nor reparse point) is followed, and a pipe or device neither
// blocks the open nor is read. False when it is anything else or missing.
APP_EXPORT bool oeffneGewoehnlich(const QString& pfad, QFile& datei);

// Renames von to nach, replacing a file at nach in one step (and on Windows
// not returning before the move is on the disk). Throws Fehler.
APP_EXPORT void ersetzen(const QString& von, const QString& nach);
// Removes a file (a link itself, not what it leads to); a missing one is no
// failure. Throws Fehler.
APP_EXPORT void entfernen(const QString& pfad);

// The bytes SQLite, libharu and libxlsxwriter take as a file name: the
// local encoding on POSIX, UTF-8 on Windows (where the libraries turn it
// into a wide name), so a folder of a user "Jürgen" opens on both.
APP_EXPORT QByteArray bibliotheksName(const QString& pfad);

// The user's own folder as the system names it: HOME on POSIX, USERPROFILE
// on Windows; empty when it is not set.
APP_EXPORT QString persoenlicherOrdner();

// Whether errno means that the disk or the user's quota is full.
APP_EXPORT bool bedeutetVoll(int fehlerNr);

// Whether a process with this id is running (or exists, but belongs to
// another user).
APP_EXPORT bool prozessLaeuft(qint64 pid);

// A file created here and now, never one that was there before, and never
// through a link. Every write is checked; closing it is too.
class APP_EXPORT NeueDatei {
public:
    // Creates the file; an empty result when something is already at that
    // path. New files get `modus` less the umask, or exactly `modus` when
    // `genau` is set (POSIX; Windows files take their folder's rights).
    // Throws Fehler when the file cannot be created for another reason.
    // Failures name `gemeldet` when given (the target a temporary file is
    // written for), else the path itself.
    static std::optional<NeueDatei> anlegen(const QString& pfad, unsigned modus, bool genau = false,
                                            const QString& gemeldet = {});

    NeueDatei(NeueDatei&& andere) noexcept;
    NeueDatei& operator=(NeueDatei&&) = delete;
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;
    ~NeueDatei();

    // Throws Fehler (Voll, Schreibgeschuetzt, SchreibenFehlgeschlagen).
    void schreiben(const QByteArray& bytes);
    // Puts the data on the disk; throws Fehler when the disk refuses it.
    void sync();
    // Throws Fehler when the system reports a failed write only now.
    void schliessen();

private:
    NeueDatei(QString pfad, qintptr griff);

    // No file open: -1 is no descriptor, and Windows' INVALID_HANDLE_VALUE.
    static constexpr qintptr keinGriff = -1;

    QString m_pfad;
    qintptr m_griff; // a file descriptor, or a Windows HANDLE
};

} // namespace Dateisystem
