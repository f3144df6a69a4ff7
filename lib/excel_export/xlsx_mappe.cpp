/*
 * Holds the function that makes workbooks, which a module registers through anmelden(), and calls
 * it for each new workbook.
 */
#include "excel_export/xlsx_mappe.h"

#include "dateisystem/modul.h"
#include "fehler/fehler.h"

namespace {

XlsxMappe::Erzeuger g_erzeuger = nullptr;

} // namespace

void XlsxMappe::anmelden(Erzeuger erzeuger)
{
    g_erzeuger = erzeuger;
}

std::unique_ptr<XlsxMappe> XlsxMappe::neu()
{
    if (!g_erzeuger)
        Modul::laden(Modul::schreiber);
    // Loading should have registered the function, so the pointer is tested again.
    if (!g_erzeuger)
        throw Fehler(Fehler::Art::Fehlt, QStringLiteral("Das Programm ist unvollständig installiert: Die "
                                                        "Excel-Arbeitsmappe lässt sich nicht schreiben."));
    return g_erzeuger();
}
