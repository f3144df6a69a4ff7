#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"
#include "pdf_ostelbing_export/formular_werte.h"

// The elements of one copy of the form "Mitteilung über geleistete
// kirchenmusikalische Einsätze", top to bottom.
APP_EXPORT PdfElements formularInhalt(const FormularWerte& werte);

// The foot line of every page of one copy: the musician, the parish and the
// period, so a loose page can be placed, and the page within the copy.
APP_EXPORT PdfElementPtr formularFusszeile(const FormularWerte& werte, int seite, int seiten);
