/*
 * Walks down the content, ending each page at the furthest break that fits, until the rest fits on
 * one page or no break is left.
 */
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
        double end = start;
        // The breaks are sorted, so the last match is the furthest. Page height 100, content 250,
        // breaks 60, 120, 200: the slices start at 0, 60, 120 and 200.
        for (double b : breaks) {
            if (b > start + kEpsilon && b <= start + pageHeight + kEpsilon)
                end = b;
        }
        if (end == start) {
            const auto next = std::find_if(breaks.begin(), breaks.end(),
                                           [start](double b) { return b > start + kEpsilon; });
            if (next == breaks.end())
                break;
            end = *next;
        }
        result.append({start, end});
        start = end;
    }
    result.append({start, std::numeric_limits<double>::infinity()});
    return result;
}
