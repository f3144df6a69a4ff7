#include "pdf/pdf_metrics.h"
#include "pdf/pdf_text_layout.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Every character is as wide as half the font size; lines are 1.5 sizes tall.
class HalbeGroesse : public PdfMetrics {
public:
    double textWidth(const PdfTextStyle& style, QStringView text) const override
    {
        return text.size() * style.size / 2;
    }
    double lineHeight(double size) const override { return size * 1.5; }
    double ascent(double size) const override { return size; }
};

QStringList zeilen(const PdfTextSpans& spans, double breite)
{
    QStringList result;
    for (const auto& line : PdfTextLayout::lines(spans, HalbeGroesse(), breite)) {
        QString text;
        for (const auto& run : line.runs)
            text += run.text;
        result << text;
    }
    return result;
}

QStringList zeilen(const QString& text, double breite)
{
    return zeilen({{text, PdfTextStyle{}.withSize(2)}}, breite);
}

// With size 2 a character is 1 point wide, so the width counts characters.
TEST(PdfTextLayoutTest, BreaksLinesAsTheFormNeedsThem)
{
    const struct {
        const char* text;
        double breite;
        QStringList erwartet;
    } faelle[] = {
        {"", 10, {""}},
        {"Datum\n ", 10, {"Datum", " "}},   // a line holding only a space stays
        {"\n*", 10, {"", "*"}},             // the star on the second line
        {"als  ", 10, {"als  "}},           // typed spaces at the end are kept
        {"  1. Orgel", 20, {"  1. Orgel"}}, // and at the start
        {"eins zwei drei", 9, {"eins zwei", "drei"}},
        {"eins   zwei", 6, {"eins", "zwei"}}, // spaces where a line wraps are dropped
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
        {"a\n\nb", 10, {"a", "", "b"}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zeilen(QString::fromUtf8(fall.text), fall.breite), fall.erwartet) << fall.text;
}

TEST(PdfTextLayoutTest, TouchingSpansStayTogetherAndKeepTheirStyles)
{
    const PdfTextStyle gross = PdfTextStyle{}.withSize(4).withBold();
    const PdfTextStyle klein = PdfTextStyle{}.withSize(2);
    const auto lines = PdfTextLayout::lines(
        {{QStringLiteral("Ab"), gross}, {QStringLiteral("sender x"), klein}}, HalbeGroesse(), 11);
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(lines[0].runs.size(), 2);
    EXPECT_EQ(lines[0].runs[0].text, QStringLiteral("Ab"));
    EXPECT_EQ(lines[0].runs[1].text, QStringLiteral("sender"));
    EXPECT_DOUBLE_EQ(lines[0].runs[1].x, 4);
    // The line takes the height and baseline of its largest text.
    EXPECT_DOUBLE_EQ(lines[0].height, 6);
    EXPECT_DOUBLE_EQ(lines[0].ascent, 4);
    EXPECT_DOUBLE_EQ(lines[1].height, 3);
}

TEST(PdfTextLayoutTest, ASpanKeptWholeMovesOnWithTheWordItTouches)
{
    const PdfTextStyle s = PdfTextStyle{}.withSize(2);
    // "seit" and its date never part, nor is the date cut; the name before
    // them wraps at its blanks.
    const PdfTextSpans spans{{QStringLiteral("bei Sankt Nikolai "), s},
                             {QStringLiteral("seit "), s, true},
                             {QStringLiteral("01.01.2019"), s.withUnderline(), true}};
    EXPECT_EQ(zeilen(spans, 40), QStringList({"bei Sankt Nikolai seit 01.01.2019"}));
    EXPECT_EQ(zeilen(spans, 30), QStringList({"bei Sankt Nikolai", "seit 01.01.2019"}));
    EXPECT_EQ(zeilen(spans, 16), QStringList({"bei Sankt", "Nikolai", "seit 01.01.2019"}));
}

// Widths that do not add up exactly in floating point, unlike whole points.
class KrummeBreiten : public PdfMetrics {
public:
    double textWidth(const PdfTextStyle& style, QStringView text) const override
    {
        return text.size() * style.size * 0.1 + (text.startsWith(QLatin1Char(' ')) ? 0.07 : 0.03);
    }
    double lineHeight(double size) const override { return size; }
    double ascent(double size) const override { return size; }
};

// Tables size their columns by the natural width and then lay each cell out
// in exactly that width: the two must agree to the last bit, or a cell wraps.
TEST(PdfTextLayoutTest, TheNaturalWidthIsTheWidestLineLaidOutWithoutLimit)
{
    const PdfTextStyle s = PdfTextStyle{}.withSize(7);
    const PdfTextSpans faelle[] = {
        {},
        {{QString(), s}},
        {{QStringLiteral("Gottesdienst mit  Abendmahl"), s}},
        {{QStringLiteral("kurz\nviel längere Zeile\n"), s}},
        {{QStringLiteral("bei Sankt "), s},
         {QStringLiteral("seit "), s.withBold(), true},
         {QStringLiteral("01.01.2019 \n x"), s.withSize(9)}},
    };
    const KrummeBreiten metrics;
    for (const PdfTextSpans& spans : faelle) {
        double widest = 0.0;
        for (const auto& line : PdfTextLayout::lines(spans, metrics, std::numeric_limits<double>::infinity()))
            widest = std::max(widest, line.width);
        const double natural = PdfTextLayout::naturalWidth(spans, metrics);
        EXPECT_EQ(natural, widest) << (spans.isEmpty() ? "" : spans.first().text.toStdString());
        ASSERT_EQ(PdfTextLayout::lines(spans, metrics, natural).size(),
                  PdfTextLayout::lines(spans, metrics, std::numeric_limits<double>::infinity()).size());
    }
}

TEST(PdfTextLayoutTest, SurrogatePairsAreNeverSplit)
{
    const QString noten = QString::fromUtf8("𝄞𝄞𝄞"); // each two UTF-16 units
    for (const QString& zeile : zeilen(noten, 2))
        EXPECT_FALSE(zeile.isEmpty() || zeile.back().isHighSurrogate()) << zeile.toStdString();
}

} // namespace
