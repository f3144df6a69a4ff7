/*
 * Finds the folder for the database. path() gathers the home folder, the desktop's documents
 * location and a directory test into an Umgebung; entscheide() turns them into a folder, a request
 * to create it or an error sentence; path() then throws or runs mkpath. entscheide() reaches the
 * disk only through gibtEs, so its cases can be tried with invented folders.
 */
#include "plattform/documents_folder.h"

#include "dateisystem/datei_system.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// "/" on POSIX; "C:/" and "/" (the current drive's) on Windows.
bool istWurzel(const QString& pfad)
{
    // cleanPath comes first so that "/home/.." counts as the root too.
    return QDir(QDir::cleanPath(pfad)).isRoot();
}

// A folder directly below the root (say "/Documents" when HOME is unset).
bool liegtAnDerWurzel(const QString& pfad)
{
    return istWurzel(QFileInfo(QDir::cleanPath(pfad)).absolutePath());
}

} // namespace

DesktopDocumentsFolder::Entscheidung DesktopDocumentsFolder::entscheide(const Umgebung& u)
{
    Entscheidung e;
    // A relative home is refused as well: it would change with the working directory.
    if (u.home.isEmpty() || istWurzel(u.home) || !QDir::isAbsolutePath(u.home)) {
        e.fehler = QStringLiteral("Der persönliche Ordner des Benutzers ist nicht bekannt (die "
                                  "Umgebungsvariable HOME fehlt oder zeigt auf „/“). Tavik-Dienste legt "
                                  "seine Datenbank deshalb nirgends an. Bitte das Programm aus einer "
                                  "normalen Anmeldung heraus starten.");
        return e;
    }
    // Without a documents location the home folder itself is used.
    const QString ordner = QDir::cleanPath(u.dokumente.isEmpty() ? u.home : u.dokumente);
    // An existing "/Documents" is accepted here; the test for folders just below the root only
    // stops new ones.
    if (u.gibtEs(ordner) && !istWurzel(ordner)) {
        e.ordner = ordner;
        return e;
    }
    if (istWurzel(ordner) || liegtAnDerWurzel(ordner) || !QDir::isAbsolutePath(ordner)) {
        e.fehler = QStringLiteral("Der Dokumente-Ordner „%1“ liegt nicht im persönlichen Ordner; "
                                  "Tavik-Dienste legt dort keinen Ordner an.")
                       .arg(QDir::toNativeSeparators(ordner));
        return e;
    }
    // mkpath would create every missing level, the home folder itself at the root included.
    if (!u.gibtEs(u.home)) {
        e.fehler =
            QStringLiteral("Den persönlichen Ordner „%1“ gibt es nicht; Tavik-Dienste legt ihn nicht an.")
                .arg(QDir::toNativeSeparators(u.home));
        return e;
    }
    // Reached, for example, by a missing "/home/u/Dokumente" when "/home/u" exists.
    e.ordner = ordner;
    e.anlegen = true;
    return e;
}

QString DesktopDocumentsFolder::path()
{
    Umgebung u;
    u.home = Dateisystem::persoenlicherOrdner();
    // With HOME unset Qt would name "/Documents"; that is not asked for then.
    if (!u.home.isEmpty())
        u.dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    u.gibtEs = [](const QString& pfad) { return QFileInfo(pfad).isDir(); };
    const Entscheidung e = entscheide(u);
    if (!e.fehler.isEmpty())
        throw Fehler(Fehler::Art::Fehlt, e.fehler, QStringLiteral("HOME=%1").arg(u.home));
    if (e.anlegen && !QDir().mkpath(e.ordner))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Der Dokumente-Ordner %1 lässt sich nicht anlegen.").arg(e.ordner),
                     e.ordner);
    return e.ordner;
}
