#include "pdf/pdf_metrics.h"
#include "pdf/pdf_table.h"
#include "pdf/pdf_text.h"

#include <gtest/gtest.h>

namespace {

// Every character is one point wide.
class EinPunkt : public PdfMetrics {
public:
    double textWidth(const PdfTextStyle&, QStringView text) const override { return text.size(); }
    double lineHeight(double) const override { return 1.0; }
    double ascent(double) const override { return 1.0; }
};

TEST(PdfTableTest, AFittedColumnGivesWaySoItsNeighboursKeepTheirContent)
{
    using W = PdfTable::ColumnWidth;
    const auto text = [](int zeichen) { return PdfText::make(QString(zeichen, QLatin1Char('x'))); };
    // Date (10), kind of service (60), extra duration (9), as in the extra-duration table.
    const PdfTable tabelle({W::intrinsic(), W::fitted(), W::intrinsic()},
                           {{{text(10)}, {text(60)}, {text(9)}}});
    const struct {
        double breite;
        QList<double> spalten;
    } faelle[] = {
        {100, {10, 60, 9}}, // room for all: each as wide as its content
        {79, {10, 60, 9}},
        {50, {10, 31, 9}}, // the kind takes what is left
        {19, {10, 0, 9}},  // nothing left; date and duration still whole
    };
    for (const auto& fall : faelle) {
        const QList<double> spalten = tabelle.columnWidths(EinPunkt(), fall.breite);
        ASSERT_EQ(spalten.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(spalten[i], fall.spalten[i], 1e-9) << fall.breite << " column " << i;
    }

    // Content-sized columns alone still keep the table on the page.
    const PdfTable ohne({W::intrinsic(), W::intrinsic()}, {{{text(30)}, {text(10)}}});
    EXPECT_EQ(ohne.columnWidths(EinPunkt(), 20), QList<double>({15, 5}));
}

} // namespace
