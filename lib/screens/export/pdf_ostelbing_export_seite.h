#pragma once

#include "app_global.h"
#include "screens/export/export_seite.h"

// The PDF export: the report form "Mitteilung über geleistete
// kirchenmusikalische Einsätze", one per ticked employer.
class APP_EXPORT PdfOstelbingExport : public ExportSeite {
    Q_OBJECT
public:
    explicit PdfOstelbingExport(QWidget* parent = nullptr);

    static ExportArt art();
};
