/*
 * Creates the formats of a workbook once, up front, and picks one for each cell. An explicit style
 * decides alone; only Standard looks at the kind of value, so the integer 5 gets the euro format
 * with Waehrung and the integer format with Standard. The formats belong to the workbook: they are
 * valid until it is closed and are not freed here.
 */
#include "excel_export/xlsx_formate.h"

#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t grauFarbe = 0xC0C0C0;

// Takes a number format built into Excel by its index; 14 is the short date, which Excel shows in
// the order of the user's region.
lxw_format* zahlenformat(lxw_workbook* mappe, uint8_t eingebaut)
{
    lxw_format* format = workbook_add_format(mappe);
    format_set_num_format_index(format, eingebaut);
    return format;
}

} // namespace

XlsxFormate::XlsxFormate(lxw_workbook* mappe)
    : m_grau(workbook_add_format(mappe))
    , m_grauMitte(workbook_add_format(mappe))
    , m_zweiStellen(zahlenformat(mappe, 2))
    , m_waehrung(workbook_add_format(mappe))
    , m_umbruch(workbook_add_format(mappe))
    , m_datum(zahlenformat(mappe, 14))
    , m_dezimal(zahlenformat(mappe, 2))
    , m_ganzzahl(zahlenformat(mappe, 1))
{
    format_set_bg_color(m_grau, grauFarbe);
    format_set_bg_color(m_grauMitte, grauFarbe);
    format_set_align(m_grauMitte, LXW_ALIGN_CENTER);
    format_set_num_format(m_waehrung, waehrungsFormat());
    format_set_text_wrap(m_umbruch);
    format_set_align(m_umbruch, LXW_ALIGN_VERTICAL_TOP);
}

const char* XlsxFormate::waehrungsFormat()
{
    return "#,##0.00 [$€-407];[RED]-#,##0.00 [$€-407]";
}

lxw_format* XlsxFormate::fuer(const XlsxZelle& zelle) const
{
    switch (zelle.stil) {
    case XlsxStil::Grau:
        return m_grau;
    case XlsxStil::GrauMitte:
        return m_grauMitte;
    case XlsxStil::ZweiStellen:
        return m_zweiStellen;
    case XlsxStil::Waehrung:
        return m_waehrung;
    case XlsxStil::Umbruch:
        return m_umbruch;
    case XlsxStil::Standard:
        break;
    }
    if (std::holds_alternative<QDate>(zelle.wert))
        return m_datum;
    if (std::holds_alternative<double>(zelle.wert))
        return m_dezimal;
    if (std::holds_alternative<qint64>(zelle.wert))
        return m_ganzzahl;
    // Without a format the library writes the cell as General.
    return nullptr;
}
