#pragma once

#include "excel_export/xlsx_blatt.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

struct lxw_worksheet;
class Anzeigebreite;
class XlsxFormate;

// A worksheet of a libxlsxwriter workbook (see XlsxBlatt).
class LxwBlatt : public XlsxBlatt {
public:
    LxwBlatt(lxw_worksheet* blatt, const XlsxFormate& formate, Anzeigebreite& breite, const QString& name);

    QString name() const override { return m_name; }
    int letzteZeile() const override { return m_letzteZeile; }
    int zeileAnhaengen(const QList<XlsxZelle>& zellen) override;
    int neueZeile() override { return ++m_letzteZeile; }
    void schreibe(int zeile, int spalte, const XlsxZelle& zelle) override;
    void schreibeText(int zeile, int spalte, QByteArrayView utf8,
                      XlsxStil stil = XlsxStil::Standard) override;
    void schreibeFormel(int zeile, int spalte, QByteArrayView formel, double ergebnis,
                        XlsxStil stil) override;
    void verbinden(int ersteZeile, int ersteSpalte, int letzteZeile, int letzteSpalte, const QString& text,
                   XlsxStil stil) override;
    void setzeSpaltenbreite(int spalte, double breite) override;
    void passeSpalteAnInhaltAn(int spalte) override;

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
