#pragma once

#include "app_global.h"
#include "excel_export/xlsx_zelle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// One worksheet that is filled row by row from the top. Rows and columns are
// numbered as Excel shows them: rows from 1, columns from 0 (A). Every write
// that the workbook writer refuses throws Fehler. The writer (LxwBlatt, on
// libxlsxwriter) lives in the writers' module; see XlsxMappe.
class APP_EXPORT XlsxBlatt {
public:
    virtual ~XlsxBlatt() = default;

    virtual QString name() const = 0;

    // The number of the last used row; 0 while the sheet is empty.
    virtual int letzteZeile() const = 0;

    // Writes the cells from column A on into the row after the last used one
    // and returns that row's number. A row of empty cells still counts as used.
    virtual int zeileAnhaengen(const QList<XlsxZelle>& zellen) = 0;

    // For long lists, cell by cell without building a row first: neueZeile()
    // makes the row after the last used one the last used one and returns
    // its number; the cells are then written into it.
    virtual int neueZeile() = 0;
    virtual void schreibe(int zeile, int spalte, const XlsxZelle& zelle) = 0;
    // A text given as UTF-8, as it comes from the database, made XML-safe as
    // xmlTauglich() does.
    virtual void schreibeText(int zeile, int spalte, QByteArrayView utf8,
                              XlsxStil stil = XlsxStil::Standard) = 0;
    virtual void schreibeFormel(int zeile, int spalte, QByteArrayView formel, double ergebnis,
                                XlsxStil stil) = 0;

    // Merges the range and shows text in it with the style.
    virtual void verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte,
                           const QString& text, XlsxStil stil) = 0;

    virtual void setzeSpaltenbreite(int spalte, double breite) = 0;
    // Gives the column the width its widest cell needs (never narrower than
    // Excel's default column).
    virtual void passeSpalteAnInhaltAn(int spalte) = 0;

    // The text as UTF-8 that an XML 1.0 reader accepts: control characters
    // (tab and line breaks excepted), U+FFFE, U+FFFF and lone surrogates
    // become U+FFFD. A stored NUL would otherwise cut the text short.
    static QByteArray xmlTauglich(const QString& text);
    // Whether UTF-8 bytes are already what xmlTauglich() would make of them:
    // valid UTF-8 without the characters it replaces.
    static bool istXmlTauglich(QByteArrayView utf8);
};
