/*
 * Writes cells into one libxlsxwriter worksheet and remembers how wide the content of each column
 * is. zeileAnhaengen() numbers the rows and sends their cells through schreibe(), while
 * schreibeText() and schreibeFormel() take UTF-8 directly. Each write is checked by pruefe()
 * before merkeBreite() records its width, and passeSpalteAnInhaltAn() uses that record, so it
 * belongs after the column's cells. Rows count from 1 here but from 0 in the library; columns
 * count from 0 in both.
 */
#include "excel_export/lxw_blatt.h"

#include "excel_export/anzeigebreite.h"
#include "excel_export/xlsx_formate.h"
#include "fehler/fehler.h"

#include <cmath>
#include <cstring>
#include <xlsxwriter.h>

namespace {

constexpr double standardSpaltenbreite = 8.43;

// Turns a library error into a Fehler that names the cell as Excel does: row 5, column 2 becomes
// C5. The single letter covers columns 0 to 25.
void pruefe(lxw_error fehler, const QString& blatt, int zeile, int spalte)
{
    if (fehler == LXW_NO_ERROR)
        return;
    const QString zelle = QChar(u'A' + spalte) + QString::number(zeile);
    throw Fehler(QStringLiteral("Die Zelle %1 im Blatt „%2“ lässt sich nicht schreiben (%3).")
                     .arg(zelle, blatt, QString::fromUtf8(lxw_strerror(fehler))));
}

// Excel's date serials run from 1900 to 9999; outside that a date cell is
// invalid, so such a date is shown as text.
bool imExcelBereich(const QDate& datum)
{
    return datum.isValid() && datum.year() >= 1900 && datum.year() <= 9999;
}

} // namespace

LxwBlatt::LxwBlatt(lxw_worksheet* blatt, const XlsxFormate& formate, Anzeigebreite& breite,
                   const QString& name)
    : m_blatt(blatt)
    , m_formate(formate)
    , m_breite(breite)
    , m_name(name)
{
    // A parish office prints the statement: A4, as wide as one page.
    worksheet_set_paper(m_blatt, 9);
    // The 0 leaves the number of pages downwards open, so a long sheet is not shrunk onto one
    // page.
    worksheet_fit_to_pages(m_blatt, 1, 0);
}

int LxwBlatt::zeileAnhaengen(const QList<XlsxZelle>& zellen)
{
    // The row is taken before any cell is written, so an empty list still uses one up and leaves a
    // blank line.
    const int zeile = ++m_letzteZeile;
    for (int spalte = 0; spalte < zellen.size(); ++spalte)
        schreibe(zeile, spalte, zellen.at(spalte));
    return zeile;
}

void LxwBlatt::schreibe(int zeile, int spalte, const XlsxZelle& zelle)
{
    const lxw_row_t r = lxw_row_t(zeile - 1);
    const lxw_col_t c = lxw_col_t(spalte);
    lxw_format* format = m_formate.fuer(zelle);
    lxw_error fehler = LXW_NO_ERROR;
    if (const auto* text = std::get_if<QString>(&zelle.wert)) {
        // An empty text with no style leaves the cell empty: nothing to show,
        // and a longer text to its left may run on over it.
        fehler = worksheet_write_string(m_blatt, r, c, xmlTauglich(*text).constData(), format);
    } else if (const auto* ganz = std::get_if<qint64>(&zelle.wert)) {
        // Excel stores numbers as doubles, so whole numbers are exact up to 2^53
        // (9007199254740992) and may be rounded beyond.
        fehler = worksheet_write_number(m_blatt, r, c, double(*ganz), format);
    } else if (const auto* dezimal = std::get_if<double>(&zelle.wert)) {
        if (!std::isfinite(*dezimal))
            throw Fehler(QStringLiteral("Im Blatt „%1“ steht in Zeile %2 ein Wert, der keine "
                                        "endliche Zahl ist.")
                             .arg(m_name)
                             .arg(zeile));
        fehler = worksheet_write_number(m_blatt, r, c, *dezimal, format);
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert); datum && !imExcelBereich(*datum)) {
        // A valid date outside the range, say in 1875, is written as the text "15.03.1875"; an
        // invalid one becomes an empty text.
        const QString text = datum->isValid() ? datum->toString(QStringLiteral("dd.MM.yyyy")) : QString();
        fehler = worksheet_write_string(m_blatt, r, c, text.toUtf8().constData(), format);
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert)) {
        lxw_datetime tag = {datum->year(), datum->month(), datum->day(), 0, 0, 0.0};
        fehler = worksheet_write_datetime(m_blatt, r, c, &tag, format);
    } else if (const auto* formel = std::get_if<XlsxFormel>(&zelle.wert)) {
        // This is only the result stored beside the formula, for programs that do not recalculate.
        // A value that is not finite becomes 0 here, whereas a plain number of that kind throws
        // above.
        const double ergebnis = std::isfinite(formel->ergebnis) ? formel->ergebnis : 0.0;
        fehler = worksheet_write_formula_num(m_blatt, r, c, xmlTauglich(formel->text).constData(), format,
                                             ergebnis);
    } else {
        // A cell holding none of these kinds is skipped entirely, with neither format nor width.
        return;
    }
    pruefe(fehler, m_name, zeile, spalte);
    merkeBreite(spalte, m_breite.von(zelle));
}

void LxwBlatt::schreibeText(int zeile, int spalte, QByteArrayView utf8, XlsxStil stil)
{
    // Text that does not fit into XML takes the longer way through schreibe(), which converts it
    // with xmlTauglich() and records the width itself.
    if (!istXmlTauglich(utf8)) {
        schreibe(zeile, spalte, XlsxZelle(QString::fromUtf8(utf8), stil));
        return;
    }
    // libxlsxwriter wants the text NUL-terminated.
    m_puffer.resize(utf8.size());
    std::memcpy(m_puffer.data(), utf8.data(), size_t(utf8.size()));
    const lxw_error fehler =
        worksheet_write_string(m_blatt, lxw_row_t(zeile - 1), lxw_col_t(spalte), m_puffer.constData(),
                               m_formate.fuer(XlsxZelle(QString(), stil)));
    pruefe(fehler, m_name, zeile, spalte);
    merkeBreite(spalte, Anzeigebreite::vonText(utf8));
}

// The formula goes to the library as given, without the XML check of schreibeText(), so the caller
// must pass one that is fit for XML.
void LxwBlatt::schreibeFormel(int zeile, int spalte, QByteArrayView formel, double ergebnis, XlsxStil stil)
{
    m_puffer.resize(formel.size());
    std::memcpy(m_puffer.data(), formel.data(), size_t(formel.size()));
    const lxw_error fehler = worksheet_write_formula_num(
        m_blatt, lxw_row_t(zeile - 1), lxw_col_t(spalte), m_puffer.constData(),
        m_formate.fuer(XlsxZelle(XlsxFormel{}, stil)), std::isfinite(ergebnis) ? ergebnis : 0.0);
    pruefe(fehler, m_name, zeile, spalte);
    // The shown result sizes the column, not the formula's text: 1234.5 as currency is "1.234,50"
    // plus 2, so 10.
    merkeBreite(spalte, m_breite.vonZahl(ergebnis, stil));
}

// Keeps the widest content per column. Writing to column 3 first grows the list to four entries,
// with 0 for the columns before it.
void LxwBlatt::merkeBreite(int spalte, int breite)
{
    if (spalte >= int(m_inhaltsbreite.size()))
        m_inhaltsbreite.resize(size_t(spalte) + 1, 0);
    m_inhaltsbreite[size_t(spalte)] = std::max(m_inhaltsbreite[size_t(spalte)], breite);
}

void LxwBlatt::verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte,
                         const QString& text, XlsxStil stil)
{
    // The width is not recorded, so a long title across several columns does not widen the first.
    // The library refuses a range of one single cell, which ends as a Fehler.
    const lxw_error fehler = worksheet_merge_range(
        m_blatt, lxw_row_t(ersteZeile - 1), lxw_col_t(ersteSpalte), lxw_row_t(letzteZeile - 1),
        lxw_col_t(letzteSpalte), xmlTauglich(text).constData(), m_formate.fuer(XlsxZelle(text, stil)));
    pruefe(fehler, m_name, ersteZeile, ersteSpalte);
}

void LxwBlatt::setzeSpaltenbreite(int spalte, double breite)
{
    // Row 1 only serves the error message; a null format leaves the column without a default
    // format.
    pruefe(worksheet_set_column(m_blatt, lxw_col_t(spalte), lxw_col_t(spalte), breite, nullptr), m_name, 1,
           spalte);
}

void LxwBlatt::passeSpalteAnInhaltAn(int spalte)
{
    // One character of room on top of the text, as Excel's own fitting leaves.
    const int zeichen = spalte < int(m_inhaltsbreite.size()) ? m_inhaltsbreite[size_t(spalte)] : 0;
    // A longest text of 20 characters gives 21; one of 5 gives 6 and is raised to 8.43, as is a
    // column without content.
    setzeSpaltenbreite(spalte, std::max(standardSpaltenbreite, zeichen + 1.0));
}
