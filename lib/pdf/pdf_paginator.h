#pragma once

#include "app_global.h"

#include <QList>

// Cuts content of a given height into page slices at the places where it may
// break: each page takes as much as fits. Content that cannot break within a
// page's height runs to its next break and overflows that page.
class APP_EXPORT PdfPaginator {
public:
    struct Slice {
        double from;
        double to; // infinity for the last slice
    };

    static QList<Slice> slices(double contentHeight, QList<double> breaks, double pageHeight);
};
