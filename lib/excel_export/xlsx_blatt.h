#pragma once

#include "excel_export/xlsx_zelle.h"

#include <QList>
#include <QMap>
#include <QString>

struct lxw_worksheet;
class XlsxFormate;

// One worksheet that is filled row by row from the top. Rows and columns are
// numbered as Excel shows them: rows from 1, columns from 0 (A). Every write
// that libxlsxwriter refuses throws Fehler.
class XlsxBlatt {
public:
    XlsxBlatt(lxw_worksheet* blatt, const XlsxFormate& formate, const QString& name);

    QString name() const { return m_name; }

    // The number of the last used row; 0 while the sheet is empty.
    int letzteZeile() const { return m_letzteZeile; }

    // Writes the cells from column A on into the row after the last used one
    // and returns that row's number. A row of empty cells still counts as used.
    int zeileAnhaengen(const QList<XlsxZelle>& zellen);

    // Merges the range and shows text in it with the style.
    void verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte, const QString& text,
                   XlsxStil stil);

    void setzeSpaltenbreite(int spalte, double breite);

    // The text as UTF-8 that an XML 1.0 reader accepts: control characters
    // (tab and line breaks excepted), U+FFFE, U+FFFF and lone surrogates
    // become U+FFFD. A stored NUL would otherwise cut the text short.
    static QByteArray xmlTauglich(const QString& text);
    // Gives the column the width its widest cell needs (never narrower than
    // Excel's default column).
    void passeSpalteAnInhaltAn(int spalte);

private:
    void schreibe(int zeile, int spalte, const XlsxZelle& zelle);

    lxw_worksheet* m_blatt;
    const XlsxFormate& m_formate;
    QString m_name;
    int m_letzteZeile = 0;
    // Widest content per column, in characters as they are shown.
    QMap<int, int> m_inhaltsbreite;
};
