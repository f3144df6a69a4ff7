#pragma once

#include "app_global.h"
#include "berichte/ortszeit.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "daten/mehrdauer_dienst.h"

#include <QList>
#include <QString>
#include <optional>

// Everything one copy of the report form shows for one employer.
struct APP_EXPORT FormularWerte {
    Benutzer benutzer; // the sender, the employment and the exam
    BerichtGemeinde gemeinde;
    QString anzahlA;
    QString anzahlB;
    QString anzahlC;
    QString anzahlD;
    QString zeitraumVon;
    QString zeitraumBis;
    std::optional<double> minimumD;
    QList<MehrdauerDienst> mehrdauerListe; // by start
    Ortszeit ortszeit;                     // the report's one time zone, for the days of datumVon
};
