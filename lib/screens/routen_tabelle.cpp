/*
 * Fills the route register with one table that ties each route to a title and a function building
 * its screen. Because functions are stored and not finished widgets, installing the table creates
 * no screen; one comes into being only when its function is run. A new screen needs its include
 * above and a row here.
 */
#include "screens/routen_tabelle.h"

#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/benutzer/benutzer_seite.h"
#include "screens/datensicherungen/datensicherungen_seite.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/dienstgeber/dienstgeber_add_seite.h"
#include "screens/dienstgeber/dienstgeber_seite.h"
#include "screens/entgelttabelle/entgelttabelle_add_seite.h"
#include "screens/entgelttabelle/entgelttabelle_seite.h"
#include "screens/export/excel_export_seite.h"
#include "screens/export/pdf_ostelbing_export_seite.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/home_vorarbeit.h"
#include "screens/home/home_vorbau.h"
#include "screens/jahresuebersicht/jahresuebersicht_seite.h"
#include "screens/ueber_mich/ueber_mich_seite.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
#include "vars_und_consts.h"

// Add and edit routes of the same kind of record build the same screen class and differ here only
// in route and title. The table does not tell the screen which mode it is in.
void RoutenTabelle::installieren()
{
    // The entries are positional: route, title, screen function. Only the home row goes on with
    // two more functions. Its call to datenbank() sits inside a lambda, so the database is not
    // asked for while the table is being installed.
    RoutenRegister::setzeTabelle({
        {Route::home, QString(), [] { return new AlleDiensteSeite; },
         [] { return HomeVorarbeit::starten(datenbank()); }, [] { return HomeVorbau::starten(); }},
        {Route::ueberMich, QString(), [] { return new UeberMichSeite; }},
        {Route::benutzerHinzufuegen, QStringLiteral("Benutzer hinzufügen"),
         [] { return new BenutzerAddSeite; }},
        {Route::benutzerBearbeiten, QStringLiteral("Benutzer bearbeiten"),
         [] { return new BenutzerAddSeite; }},
        {Route::benutzer, QStringLiteral("Benutzer verwalten"), [] { return new BenutzerSeite; }},
        {Route::gemeindeHinzufuegen, QStringLiteral("Dienstgeber hinzufügen"),
         [] { return new DienstgeberAddSeite; }},
        {Route::gemeindeBearbeiten, QStringLiteral("Dienstgeber bearbeiten"),
         [] { return new DienstgeberAddSeite; }},
        {Route::gemeinde, QStringLiteral("Dienstgeber verwalten"), [] { return new DienstgeberSeite; }},
        {Route::entgeltHinzufuegen, QStringLiteral("Entgelt/Vergütung hinzufügen"),
         [] { return new EntgeltTabelleAddSeite; }},
        {Route::entgeltBearbeiten, QStringLiteral("Entgelt/Vergütung bearbeiten"),
         [] { return new EntgeltTabelleAddSeite; }},
        {Route::entgelttabelle, QStringLiteral("Entgelt/Vergütung verwalten"),
         [] { return new EntgeltTabelleSeite; }},
        // The export screens title themselves: with or without data.
        {Route::pdfExport, QString(), [] { return new PdfOstelbingExport; }},
        {Route::excelExport, QString(), [] { return new ExcelExport; }},
        // The list's title is the user's name, which it sets itself.
        {Route::alleDiensteListe, QString(), [] { return new AlleDiensteList; }},
        {Route::dienstBearbeiten, QStringLiteral("Diensteinsatz bearbeiten"),
         [] { return new DienstEditSeite; }},
        {Route::datensicherungen, QStringLiteral("Datensicherungen"),
         [] { return new DatensicherungenSeite; }},
        // The overview names its user in the title itself.
        {Route::jahresuebersicht, QString(), [] { return new JahresuebersichtSeite; }},
    });
}
