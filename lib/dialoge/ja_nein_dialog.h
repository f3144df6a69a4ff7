#pragma once

#include "app_global.h"

#include <QString>

class QWidget;

// Asks before anything is deleted. True only when the user chose "Löschen";
// "Abbruch", Escape or closing the dialog any other way give false.
APP_EXPORT bool loeschenJaNeinDialog(QWidget* context, const QString& title, const QString& content);
