#include "dateisystem/modul.h"

#include "dateisystem/eigener_ordner.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QLibrary>

void Modul::laden(const char* name)
{
    // Found by its folder, not by the system's search: the program's private
    // folder is on no search path, and never another copy of the part.
    QLibrary bibliothek(QDir(Dateisystem::ordnerDieserBibliothek()).filePath(QString::fromLatin1(name)));
    // Loaded for good: what it registered is used until the program ends.
    if (!bibliothek.load())
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Das Programm ist unvollständig installiert: „%1“ fehlt.")
                         .arg(QString::fromLatin1(name)),
                     bibliothek.errorString());
}
