/*
 * Numbers the metrics objects from 1; the atomic counter keeps numbers distinct across threads.
 */
#include "pdf/pdf_metrics.h"

#include <atomic>

PdfMetrics::PdfMetrics()
{
    static std::atomic<quint64> naechste{1};
    m_kennung = naechste++;
}
