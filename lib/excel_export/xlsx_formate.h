#pragma once

#include "excel_export/xlsx_zelle.h"

struct lxw_workbook;
struct lxw_format;

// The formats of one workbook: the named styles, and for cells without one the
// default number format of their kind (date 14, decimal 2, integer 1; texts and
// formulas General).
class XlsxFormate {
public:
    explicit XlsxFormate(lxw_workbook* mappe);

    lxw_format* fuer(const XlsxZelle& zelle) const;

    // The euro format as Excel stores it.
    static const char* waehrungsFormat();

private:
    lxw_format* m_grau;
    lxw_format* m_grauMitte;
    lxw_format* m_zweiStellen;
    lxw_format* m_waehrung;
    lxw_format* m_umbruch;
    lxw_format* m_datum;
    lxw_format* m_dezimal;
    lxw_format* m_ganzzahl;
};
