#pragma once

#include "app_global.h"
#include "berichte/ortszeit.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "daten/mehrdauer_dienst.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// Everything one copy of the report form shows for one employer.
struct APP_EXPORT FormularWerte {
    Benutzer benutzer; // the sender, the employment and the exam
    BerichtGemeinde gemeinde;
    QString anzahlA;
    QString anzahlB;
    QString anzahlC;
    QString anzahlD;
    // Sections 2 and 3: the vocal (V) and instrumental (I) rehearsals of at
    // least 90, at least 60 and less than 60 minutes, as count texts.
    std::array<QString, 3> vokal;
    std::array<QString, 3> instrumental;
    QString zeitraumVon;
    QString zeitraumBis;
    std::optional<double> minimumD;
    QList<MehrdauerDienst> mehrdauerListe; // by start
    Ortszeit ortszeit;                     // the report's one time zone, for the days of datumVon
};
