#include "screens/home/home_rueckkehr.h"

#include "shell/route_namen.h"

QList<HomeRueckkehr::Eintrag> HomeRueckkehr::tabelle()
{
    return {
        {Route::benutzer, Folge::BenutzerLaden},
        {Route::gemeinde, Folge::GemeindenLaden},
        {Route::entgelttabelle, Folge::AllesLaden},
        {Route::benutzerHinzufuegen, Folge::AllesLaden},
        {Route::gemeindeHinzufuegen, Folge::AllesLaden},
        // A fresh home screen loads everything, the new pay rate included, anew.
        {Route::entgeltHinzufuegen, Folge::NeueStartseite},
        // The list may have deleted services: the count on the button must follow.
        {Route::alleDiensteListe, Folge::AnzahlLesen},
        {Route::excelExport, Folge::Zeichnen},
        {Route::pdfExport, Folge::Zeichnen},
        {Route::ueberMich, Folge::Nichts},
        // A restore puts a fresh home screen in place; leaving without one changes nothing.
        {Route::datensicherungen, Folge::Nichts},
        // The overview leads to the user form, for the hourly rate.
        {Route::jahresuebersicht, Folge::BenutzerLaden},
    };
}
