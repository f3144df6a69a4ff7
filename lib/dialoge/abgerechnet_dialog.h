#pragma once

#include "app_global.h"

#include <QString>

class QWidget;

// Asks before a submitted service is changed; vermerk says when and in
// which document ("abgerechnet am …"). True only for "Trotzdem ändern";
// "Abbrechen" (also Enter and Escape) or closing the dialog give false.
APP_EXPORT bool abgerechnetAendernDialog(QWidget* context, const QString& vermerk);

// What to do with the services of an export that were submitted already.
enum class AbgerechneteWahl { Abbrechen, Alle, NurOffene };

// Says how many services of the period were submitted in a document of
// this kind already (dokument: "PDF" or "Excel") and asks whether to take
// them again ("Alle") or leave them out ("Nur noch nicht abgerechnete",
// also Enter). Escape and "Abbrechen" write nothing.
APP_EXPORT AbgerechneteWahl abgerechneteDialog(QWidget* context, qint64 anzahl, const QString& dokument);
