#include "excel_export/xlsx_blatt.h"

#include "excel_export/xlsx_formate.h"
#include "fehler/fehler.h"

#include <QLocale>
#include <cmath>
#include <xlsxwriter.h>

namespace {

constexpr double standardSpaltenbreite = 8.43;

void pruefe(lxw_error fehler, const QString& blatt, int zeile, int spalte)
{
    if (fehler == LXW_NO_ERROR)
        return;
    const QString zelle = QChar(u'A' + spalte) + QString::number(zeile);
    throw Fehler(QStringLiteral("Die Zelle %1 im Blatt „%2“ lässt sich nicht schreiben (%3).")
                     .arg(zelle, blatt, QString::fromUtf8(lxw_strerror(fehler))));
}

// What the cell shows, as closely as a width estimate needs: euro amounts as
// "1.234,50 €", decimals with two places, dates as "15.03.24".
int angezeigteLaenge(const XlsxZelle& zelle)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    double zahl = 0.0;
    if (const auto* text = std::get_if<QString>(&zelle.wert)) {
        int laengste = 0;
        for (const QString& zeile : text->split(QLatin1Char('\n')))
            laengste = std::max(laengste, int(zeile.size()));
        return laengste;
    } else if (const auto* ganz = std::get_if<qint64>(&zelle.wert)) {
        return int(QString::number(*ganz).size());
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert)) {
        return datum->year() >= 1900 && datum->year() <= 9999 ? 8 : 11;
    } else if (const auto* dezimal = std::get_if<double>(&zelle.wert)) {
        zahl = *dezimal;
    } else if (const auto* formel = std::get_if<XlsxFormel>(&zelle.wert)) {
        zahl = formel->ergebnis;
    } else {
        return 0;
    }
    const QString gezeigt = deutsch.toString(zahl, 'f', 2);
    return int(gezeigt.size()) + (zelle.stil == XlsxStil::Waehrung ? 2 : 0);
}

// Excel's date serials run from 1900 to 9999; outside that a date cell is
// invalid, so such a date is shown as text.
bool imExcelBereich(const QDate& datum)
{
    return datum.isValid() && datum.year() >= 1900 && datum.year() <= 9999;
}

} // namespace

QByteArray XlsxBlatt::xmlTauglich(const QString& text)
{
    QString sauber;
    sauber.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            sauber.append(c);
            sauber.append(text.at(++i));
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF ||
                   (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')) {
            sauber.append(QChar(QChar::ReplacementCharacter));
        } else {
            sauber.append(c);
        }
    }
    return sauber.toUtf8();
}

XlsxBlatt::XlsxBlatt(lxw_worksheet* blatt, const XlsxFormate& formate, const QString& name)
    : m_blatt(blatt)
    , m_formate(formate)
    , m_name(name)
{
    // A parish office prints the statement: A4, as wide as one page.
    worksheet_set_paper(m_blatt, 9);
    worksheet_fit_to_pages(m_blatt, 1, 0);
}

int XlsxBlatt::zeileAnhaengen(const QList<XlsxZelle>& zellen)
{
    const int zeile = ++m_letzteZeile;
    for (int spalte = 0; spalte < zellen.size(); ++spalte)
        schreibe(zeile, spalte, zellen.at(spalte));
    return zeile;
}

void XlsxBlatt::schreibe(int zeile, int spalte, const XlsxZelle& zelle)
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
        fehler = worksheet_write_number(m_blatt, r, c, double(*ganz), format);
    } else if (const auto* dezimal = std::get_if<double>(&zelle.wert)) {
        if (!std::isfinite(*dezimal))
            throw Fehler(QStringLiteral("Im Blatt „%1“ steht in Zeile %2 ein Wert, der keine "
                                        "endliche Zahl ist.")
                             .arg(m_name)
                             .arg(zeile));
        fehler = worksheet_write_number(m_blatt, r, c, *dezimal, format);
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert); datum && !imExcelBereich(*datum)) {
        const QString text = datum->isValid() ? datum->toString(QStringLiteral("dd.MM.yyyy")) : QString();
        fehler = worksheet_write_string(m_blatt, r, c, text.toUtf8().constData(), format);
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert)) {
        lxw_datetime tag = {datum->year(), datum->month(), datum->day(), 0, 0, 0.0};
        fehler = worksheet_write_datetime(m_blatt, r, c, &tag, format);
    } else if (const auto* formel = std::get_if<XlsxFormel>(&zelle.wert)) {
        const double ergebnis = std::isfinite(formel->ergebnis) ? formel->ergebnis : 0.0;
        fehler = worksheet_write_formula_num(m_blatt, r, c, xmlTauglich(formel->text).constData(), format,
                                             ergebnis);
    } else {
        return;
    }
    pruefe(fehler, m_name, zeile, spalte);
    m_inhaltsbreite[spalte] = std::max(m_inhaltsbreite.value(spalte), angezeigteLaenge(zelle));
}

void XlsxBlatt::verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte,
                          const QString& text, XlsxStil stil)
{
    const lxw_error fehler = worksheet_merge_range(
        m_blatt, lxw_row_t(ersteZeile - 1), lxw_col_t(ersteSpalte), lxw_row_t(letzteZeile - 1),
        lxw_col_t(letzteSpalte), xmlTauglich(text).constData(), m_formate.fuer(XlsxZelle(text, stil)));
    pruefe(fehler, m_name, ersteZeile, ersteSpalte);
}

void XlsxBlatt::setzeSpaltenbreite(int spalte, double breite)
{
    pruefe(worksheet_set_column(m_blatt, lxw_col_t(spalte), lxw_col_t(spalte), breite, nullptr), m_name, 1,
           spalte);
}

void XlsxBlatt::passeSpalteAnInhaltAn(int spalte)
{
    // One character of room on top of the text, as Excel's own fitting leaves.
    const int zeichen = m_inhaltsbreite.value(spalte);
    setzeSpaltenbreite(spalte, std::max(standardSpaltenbreite, zeichen + 1.0));
}
