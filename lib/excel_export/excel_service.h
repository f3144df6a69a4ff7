#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "daten/zeitraum_bedingung.h"

#include <QList>
#include <QString>

class QWidget;
class Organistenabrechnung;

// Builds the pay statement and stores it. A saved file and a cancelled dialog
// end in a German message for the message bar; a failure throws Fehler and
// leaves no file.
class APP_EXPORT ExcelService {
public:
    struct Ergebnis {
        bool gespeichert = false;
        QString meldung;
        QString pfad; // where the file went, when saved
    };

    // The Excel export screen's action: the workbook from the screen's user,
    // employers, flags and period, saved where the save-file dialog says.
    static QString saveToExcel(QWidget* parent, const Benutzer& benutzer,
                               const QList<BerichtGemeinde>& gemeinden, const QList<bool>& gemeindeAuswahl,
                               const ZeitraumBedingung& bedingungAb, const ZeitraumBedingung& bedingungBis);

    // Builds the workbook and saves it through the platform's save-file
    // dialog, which proposes the file name vorschlag.
    static Ergebnis speichern(const Organistenabrechnung& abrechnung, QWidget* parent = nullptr,
                              const QString& vorschlag = QStringLiteral("tavik_dienst.xlsx"));
};
