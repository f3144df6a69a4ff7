/*
 * Hands out the PDF writer through a function pointer that the writers' module sets as it
 * registers; a request that finds none loads the module first, and throws when there is still
 * none.
 */
#include "pdf/pdf_ausgabe.h"

#include "dateisystem/modul.h"
#include "fehler/fehler.h"

namespace {

PdfAusgabe::Erzeuger g_erzeuger = nullptr;

} // namespace

void PdfAusgabe::anmelden(Erzeuger erzeuger)
{
    g_erzeuger = erzeuger;
}

std::unique_ptr<PdfAusgabe> PdfAusgabe::erzeuge(const PdfTheme& theme, const PdfDocumentInfo& info)
{
    if (!g_erzeuger)
        Modul::laden(Modul::schreiber);
    if (!g_erzeuger)
        throw Fehler(Fehler::Art::Fehlt, QStringLiteral("Das Programm ist unvollständig installiert: Die "
                                                        "PDF-Datei lässt sich nicht schreiben."));
    return g_erzeuger(theme, info);
}
