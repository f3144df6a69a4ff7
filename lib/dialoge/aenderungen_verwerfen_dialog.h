#pragma once

#include "app_global.h"

class QWidget;

// Asks before a form with changes is left. True only when the user chose
// "Verwerfen"; "Weiter bearbeiten", Escape or closing the dialog keep the form.
APP_EXPORT bool aenderungenVerwerfenDialog(QWidget* parent);
