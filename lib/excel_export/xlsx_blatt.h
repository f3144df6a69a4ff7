#pragma once

#include "app_global.h"
#include "excel_export/xlsx_zelle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

struct lxw_worksheet;
class Anzeigebreite;
class XlsxFormate;

// One worksheet that is filled row by row from the top. Rows and columns are
// numbered as Excel shows them: rows from 1, columns from 0 (A). Every write
// that libxlsxwriter refuses throws Fehler.
class APP_EXPORT XlsxBlatt {
public:
    XlsxBlatt(lxw_worksheet* blatt, const XlsxFormate& formate, Anzeigebreite& breite, const QString& name);

    QString name() const { return m_name; }

    // The number of the last used row; 0 while the sheet is empty.
    int letzteZeile() const { return m_letzteZeile; }

    // Writes the cells from column A on into the row after the last used one
    // and returns that row's number. A row of empty cells still counts as used.
    int zeileAnhaengen(const QList<XlsxZelle>& zellen);

    // For long lists, cell by cell without building a row first: neueZeile()
    // makes the row after the last used one the last used one and returns
    // its number; the cells are then written into it.
    int neueZeile() { return ++m_letzteZeile; }
    void schreibe(int zeile, int spalte, const XlsxZelle& zelle);
    // A text given as UTF-8, as it comes from the database, made XML-safe as
    // xmlTauglich() does.
    void schreibeText(int zeile, int spalte, QByteArrayView utf8, XlsxStil stil = XlsxStil::Standard);
    void schreibeFormel(int zeile, int spalte, QByteArrayView formel, double ergebnis, XlsxStil stil);

    // Merges the range and shows text in it with the style.
    void verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte, const QString& text,
                   XlsxStil stil);

    void setzeSpaltenbreite(int spalte, double breite);

    // The text as UTF-8 that an XML 1.0 reader accepts: control characters
    // (tab and line breaks excepted), U+FFFE, U+FFFF and lone surrogates
    // become U+FFFD. A stored NUL would otherwise cut the text short.
    static QByteArray xmlTauglich(const QString& text);
    // Whether UTF-8 bytes are already what xmlTauglich() would make of them:
    // valid UTF-8 without the characters it replaces.
    static bool istXmlTauglich(QByteArrayView utf8);
    // Gives the column the width its widest cell needs (never narrower than
    // Excel's default column).
    void passeSpalteAnInhaltAn(int spalte);

private:
    void merkeBreite(int spalte, int breite);

    lxw_worksheet* m_blatt;
    const XlsxFormate& m_formate;
    Anzeigebreite& m_breite;
    QString m_name;
    int m_letzteZeile = 0;
    // Widest content per column, in characters as they are shown.
    std::vector<int> m_inhaltsbreite;
    // Reused for every text, so a long list allocates nothing per cell.
    QByteArray m_puffer;
};
