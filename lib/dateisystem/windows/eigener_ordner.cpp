/*
 * Finds the folder of the module that contains this code by asking Windows which module holds the
 * function's own address; if Windows cannot say, the result is empty.
 */
#include "dateisystem/eigener_ordner.h"

#include "dateisystem/windows/windows_fehler.h"

#include <QFileInfo>

QString Dateisystem::ordnerDieserBibliothek()
{
    HMODULE modul = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&Dateisystem::ordnerDieserBibliothek), &modul))
        return {};
    // Long paths beyond MAX_PATH come back cut: the buffer grows until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(modul, name.data(), DWORD(name.size()));
        if (laenge == 0)
            return {};
        // A cut name fills the buffer completely, so only a smaller length proves it whole: 260 of
        // 260 means another round with 520.
        if (laenge < name.size()) {
            name.resize(laenge);
            break;
        }
        name.resize(name.size() * 2);
    }
    return QFileInfo(QString::fromStdWString(name)).absolutePath();
}
