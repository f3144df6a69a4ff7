#include "pdf/pdf_paginator.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kEpsilon = 1e-6;
}

QList<PdfPaginator::Slice> PdfPaginator::slices(double contentHeight, QList<double> breaks, double pageHeight)
{
    std::sort(breaks.begin(), breaks.end());
    QList<Slice> result;
    double start = 0.0;
    while (contentHeight - start > pageHeight + kEpsilon) {
        // The last break that still fits on the page, found by halving: a
        // table of thousands of rows has as many breaks and a hundred pages.
        const auto danach = std::upper_bound(breaks.cbegin(), breaks.cend(), start + pageHeight + kEpsilon);
        double end = start;
        if (danach != breaks.cbegin() && *std::prev(danach) > start + kEpsilon)
            end = *std::prev(danach);
        if (end == start) {
            // Nothing fits: the page ends at the next break, however far.
            const auto next = std::upper_bound(breaks.cbegin(), breaks.cend(), start + kEpsilon);
            if (next == breaks.cend())
                break;
            end = *next;
        }
        result.append({start, end});
        start = end;
    }
    result.append({start, std::numeric_limits<double>::infinity()});
    return result;
}
