#pragma once

#include "app_global.h"

class QWidget;

// Asks before a screen with unsaved input is left. True only when the user
// chose "Verwerfen"; "Weiter bearbeiten", Escape or closing the dialog any
// other way keep the screen open.
APP_EXPORT bool aenderungenVerwerfenDialog(QWidget* context);
