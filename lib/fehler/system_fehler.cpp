/*
 * Turns the errno value of a failed file operation into a thrown Fehler whose kind tells the user
 * what to act on.
 */
#include "fehler/system_fehler.h"

#include "dateisystem/datei_system.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

void wirfSystemFehler(int fehlerNr, const QString& pfad, const QString& schritt)
{
    const QString detail =
        QStringLiteral("%1: %2: %3").arg(pfad, schritt, QString::fromLocal8Bit(strerror(fehlerNr)));
    // Asked first, because a full-disk code has no case below and would end as a plain failed
    // write.
    if (Dateisystem::bedeutetVoll(fehlerNr))
        throw Fehler(Fehler::Art::Voll, QString(), detail);
    switch (fehlerNr) {
    case EACCES:
    case EPERM:
    case EROFS:
        throw Fehler(Fehler::Art::Schreibgeschuetzt, QString(), detail);
    case ENOENT:
    case ENOTDIR: {
        // The folder is named, not the file: /a/b.db gives /a.
        const QString ordner = QDir::toNativeSeparators(QFileInfo(pfad).absolutePath());
        throw Fehler(Fehler::Art::Fehlt, QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner),
                     detail);
    }
    default:
        throw Fehler(Fehler::Art::SchreibenFehlgeschlagen, QString(), detail);
    }
}
