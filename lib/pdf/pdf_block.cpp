#include "pdf/pdf_block.h"

namespace {
// Offsets are sums of the same measurements, so equal places may differ in
// the last bits only.
constexpr double kEpsilon = 1e-6;
} // namespace

bool PdfBlock::inSlice(double top, double height, double from, double to)
{
    if (height <= kEpsilon)
        return top >= from - kEpsilon && top < to - kEpsilon;
    return top < to - kEpsilon && top + height > from + kEpsilon;
}
