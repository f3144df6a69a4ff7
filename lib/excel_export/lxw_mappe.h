#pragma once

#include "excel_export/anzeigebreite.h"
#include "excel_export/lxw_blatt.h"
#include "excel_export/xlsx_formate.h"
#include "excel_export/xlsx_mappe.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct lxw_workbook;

// A workbook written with libxlsxwriter. libxlsxwriter only writes files, so
// the workbook goes to a private temporary folder and comes back as bytes;
// where it is finally stored is up to the caller. Failures throw Fehler.
class LxwMappe : public XlsxMappe {
public:
    LxwMappe();
    ~LxwMappe() override;
    LxwMappe(const LxwMappe&) = delete;
    LxwMappe& operator=(const LxwMappe&) = delete;

    XlsxBlatt& blatt(const QString& name) override;
    QList<XlsxBlatt*> blaetter() const override;
    QByteArray alsBytes() override;

private:
    QTemporaryDir m_ordner;
    QString m_datei;
    lxw_workbook* m_mappe = nullptr;
    std::unique_ptr<XlsxFormate> m_formate;
    Anzeigebreite m_breite;
    std::vector<std::unique_ptr<LxwBlatt>> m_blaetter;
    QHash<QString, LxwBlatt*> m_nachName;
};
