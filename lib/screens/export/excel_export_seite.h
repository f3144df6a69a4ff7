#pragma once

#include "app_global.h"
#include "screens/export/export_seite.h"

// The Excel export: the pay statement "Organistenabrechnung", one sheet per
// ticked employer.
class APP_EXPORT ExcelExport : public ExportSeite {
    Q_OBJECT
public:
    explicit ExcelExport(QWidget* parent = nullptr);

    static ExportArt art();
};
