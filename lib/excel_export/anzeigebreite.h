#pragma once

#include "app_global.h"
#include "excel_export/xlsx_zelle.h"

#include <QByteArrayView>
#include <QHash>
#include <QLocale>

// How many characters a cell shows, as closely as sizing a column to its
// content needs: euro amounts as "1.234,50 €", decimals with two places,
// dates as "15.03.24", texts by their longest line. One German number
// formatter serves the whole workbook, and the few amounts a statement
// repeats (some hour factors times one rate) are formatted once each.
class APP_EXPORT Anzeigebreite {
public:
    int von(const XlsxZelle& zelle);
    // A text given as valid UTF-8, counted in UTF-16 units as a QString
    // counts it.
    static int vonText(QByteArrayView utf8);
    int vonZahl(double zahl, XlsxStil stil);

private:
    QLocale m_deutsch{QLocale::German, QLocale::Germany};
    QHash<quint64, int> m_zahlen; // the double's bits → its shown length
};
