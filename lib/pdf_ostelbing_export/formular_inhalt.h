#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"
#include "pdf_ostelbing_export/formular_werte.h"

// The elements of one copy of the form "Mitteilung über geleistete
// kirchenmusikalische Einsätze", top to bottom.
APP_EXPORT PdfElements formularInhalt(const FormularWerte& werte);
