#pragma once

#include "daten/zeitraum_bedingung.h"

#include <QtGlobal>

// Which services a report's statement reads: one user's with one employer
// whose start lies in the period, and with nurOffene only those not yet
// submitted in a document of that report's kind.
struct DiensteAuswahl {
    qint64 benutzerId = 0;
    qint64 gemeindeId = 0;
    ZeitraumBedingung ab{};
    ZeitraumBedingung bis{};
    bool nurOffene = false;
};
