/*
 * Asks the dynamic linker which file holds this function's own address and returns its folder, or
 * an empty string when there is no answer.
 */
#include "dateisystem/eigener_ordner.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

QString Dateisystem::ordnerDieserBibliothek()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&Dateisystem::ordnerDieserBibliothek), &info) ||
        !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}
