#pragma once

#include "app_global.h"

class QWidget;

// Asks before a service is stored whose user, employer, pay rate and start
// equal a stored one. True only for "Trotzdem speichern"; "Abbrechen" (also
// Enter and Escape) or closing the dialog give false.
APP_EXPORT bool trotzdemSpeichernDialog(QWidget* context);
