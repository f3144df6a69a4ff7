#pragma once

#include "app_global.h"
#include "excel_export/anzeigebreite.h"
#include "excel_export/xlsx_blatt.h"
#include "excel_export/xlsx_formate.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct lxw_workbook;

// A workbook written with libxlsxwriter. libxlsxwriter only writes files, so
// the workbook goes to a private temporary folder and comes back as bytes;
// where it is finally stored is up to the caller. Failures throw Fehler.
class APP_EXPORT XlsxMappe {
public:
    XlsxMappe();
    ~XlsxMappe();
    XlsxMappe(const XlsxMappe&) = delete;
    XlsxMappe& operator=(const XlsxMappe&) = delete;

    // The sheet of that name; created at the end when there is none yet. Excel
    // tells sheet names apart without regard to case, so "maria" finds "Maria".
    XlsxBlatt& blatt(const QString& name);

    const std::vector<std::unique_ptr<XlsxBlatt>>& blaetter() const { return m_blaetter; }

    // Finishes the workbook and returns the file's bytes. Only once.
    QByteArray alsBytes();

private:
    QTemporaryDir m_ordner;
    QString m_datei;
    lxw_workbook* m_mappe = nullptr;
    std::unique_ptr<XlsxFormate> m_formate;
    Anzeigebreite m_breite;
    std::vector<std::unique_ptr<XlsxBlatt>> m_blaetter;
    QHash<QString, XlsxBlatt*> m_nachName;
};
