#pragma once

#include "app_global.h"
#include "excel_export/xlsx_blatt.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

// A workbook, written by the writers' module (LxwMappe, on libxlsxwriter),
// which is loaded when the first workbook is made (see Modul). Failures throw
// Fehler.
class APP_EXPORT XlsxMappe {
public:
    virtual ~XlsxMappe() = default;

    // A new empty workbook.
    static std::unique_ptr<XlsxMappe> neu();

    // The sheet of that name; created at the end when there is none yet. Excel
    // tells sheet names apart without regard to case, so "maria" finds "Maria".
    virtual XlsxBlatt& blatt(const QString& name) = 0;

    // The sheets in the order they were made.
    virtual QList<XlsxBlatt*> blaetter() const = 0;

    // Finishes the workbook and returns the file's bytes. Only once.
    virtual QByteArray alsBytes() = 0;

    // The writers' module registers its workbooks as it loads.
    using Erzeuger = std::unique_ptr<XlsxMappe> (*)();
    static void anmelden(Erzeuger erzeuger);
};
