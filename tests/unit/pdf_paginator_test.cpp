/*
 * Checks how content of a given height is cut into page slices, given the places where a break is
 * allowed. Each case runs through one parameterized test with a page height of 100.
 */
#include "pdf/pdf_paginator.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The last slice is open-ended: it runs to infinity, not to the content height.
constexpr double kEnde = std::numeric_limits<double>::infinity();

struct Fall {
    const char* name;
    double hoehe;
    QList<double> umbrueche;
    QList<PdfPaginator::Slice> erwartet;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class PdfPaginatorTest : public ::testing::TestWithParam<Fall> {};

TEST_P(PdfPaginatorTest, CutsAtTheLastBreakThatFits)
{
    const Fall& fall = GetParam();
    const auto slices = PdfPaginator::slices(fall.hoehe, fall.umbrueche, 100);
    // Stops the test on a different count, so the loop cannot index past the expected list.
    ASSERT_EQ(slices.size(), fall.erwartet.size());
    for (int i = 0; i < slices.size(); ++i) {
        EXPECT_DOUBLE_EQ(slices[i].from, fall.erwartet[i].from) << i;
        EXPECT_EQ(slices[i].to, fall.erwartet[i].to) << i;
    }
}

// For height 250, the last break up to 100 is 90, the last up to 190 is 180, and the remaining 70
// fit on one page.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PdfPaginatorTest,
    ::testing::Values(
        Fall{"FitsOnOnePage", 100, {30, 60}, {{0, kEnde}}},
        Fall{"BreaksAtTheLastFittingPlace", 250, {40, 90, 130, 180, 220}, {{0, 90}, {90, 180}, {180, kEnde}}},
        Fall{"BreakExactlyAtThePageEnd", 150, {50, 100}, {{0, 100}, {100, kEnde}}},
        Fall{"UnsortedBreaks", 150, {100, 50}, {{0, 100}, {100, kEnde}}},
        // Taller than a page without a break inside: it runs to its next break.
        Fall{"OversizedPartOverflows", 300, {150, 200}, {{0, 150}, {150, 200}, {200, kEnde}}},
        Fall{"NoBreakAtAll", 300, {}, {{0, kEnde}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
