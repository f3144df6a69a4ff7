// The layout layer read back with poppler: pages, flow, breaks, fonts, metadata.

#include "fehler/fehler.h"
#include "pdf/pdf_column.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_framed_box.h"
#include "pdf/pdf_keep_with_next.h"
#include "pdf/pdf_space.h"
#include "pdf/pdf_table.h"
#include "pdf/pdf_text.h"
#include "pdf_leser.h"
#include "plattform/assets.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The paths are matched by position: regular, bold, italic, bold italic. The last test replaces
// only the bold one.
PdfTheme theme()
{
    return {Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Regular.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Bold.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-Italic.ttf")),
            Assets::fileOnDisk(QStringLiteral("assets/fonts/SourceSansPro-BoldItalic.ttf"))};
}

// Sections are laid out with this format and the expected positions are computed from it, so a
// changed margin moves both together.
const PdfPageFormat kSeite = PdfPageFormat::a4(63, 30);

// Each inner list becomes a section of its own. The metadata is filled by position as title,
// author, creator and producer, which the metadata test reads back.
QByteArray dokument(const QList<PdfElements>& abschnitte)
{
    PdfDocument doc(theme(), {QStringLiteral("Titel"), QStringLiteral("Jörg Müller"), QStringLiteral("c"),
                              QStringLiteral("p"), QDateTime::currentDateTime()});
    for (const auto& abschnitt : abschnitte)
        doc.addSection(kSeite, abschnitt);
    return doc.toBytes();
}

PdfLeser baue(const QList<PdfElements>& abschnitte)
{
    return PdfLeser(dokument(abschnitte));
}

// The object numbers each page names as its contents, pages in the order written.
QList<QList<int>> seitenInhalte(const QByteArray& pdf)
{
    // This searches the raw bytes, so it relies on page dictionaries being written uncompressed.
    // The whitespace required after /Page keeps the /Pages tree node from matching. The captured
    // part is either an array or a single reference: "[5 0 R 6 0 R]" yields 5 and 6, "5 0 R"
    // yields just 5. Latin-1 turns each byte into one character, so binary stream data cannot
    // upset the conversion.
    const QRegularExpression seite(QStringLiteral("/Type /Page\\s.*?/Contents\\s*(\\[[^\\]]*\\]|\\d+ 0 R)"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression verweis(QStringLiteral("(\\d+) 0 R"));
    QList<QList<int>> result;
    for (const auto& treffer : seite.globalMatch(QString::fromLatin1(pdf))) {
        QList<int> stroeme;
        for (const auto& v : verweis.globalMatch(treffer.captured(1)))
            stroeme << v.captured(1).toInt();
        result << stroeme;
    }
    return result;
}

// Where each word of the form "<prefix><n>" was found: page and box.
struct Fundort {
    // A lookup with value() for a word that was not found returns this -1, which matches no real
    // page.
    int seite = -1;
    QRectF box;
};
QMap<QString, Fundort> fundorte(const PdfLeser& pdf)
{
    QMap<QString, Fundort> result;
    for (int s = 0; s < pdf.seiten(); ++s) {
        for (const auto& wort : pdf.woerter(s))
            result.insert(wort.text, {s, wort.box});
    }
    return result;
}

// Boxes are measured from the top-left corner, so the lower and right limits are the page size
// minus the margin. Half a point of tolerance absorbs small differences in the reported boxes.
void erwarteInnerhalbDerRaender(const Fundort& ort, const QString& wort)
{
    EXPECT_GE(ort.box.top(), kSeite.marginTop - 0.5) << wort.toStdString();
    EXPECT_LE(ort.box.bottom(), kSeite.height - kSeite.marginBottom + 0.5) << wort.toStdString();
    EXPECT_GE(ort.box.left(), kSeite.marginLeft - 0.5) << wort.toStdString();
    EXPECT_LE(ort.box.right(), kSeite.width - kSeite.marginRight + 0.5) << wort.toStdString();
}

TEST(PdfLayoutTest, ATextFlowsOverPagesBreakingBetweenItsLines)
{
    QStringList zeilen;
    for (int i = 0; i < 120; ++i)
        zeilen << QStringLiteral("zeile%1").arg(i);
    // All 120 lines form a single element, so the pages can only come about by splitting it
    // between lines.
    const PdfLeser pdf = baue({{PdfText::make(zeilen.join(QLatin1Char('\n')))}});

    ASSERT_GE(pdf.seiten(), 3);
    const auto orte = fundorte(pdf);
    // The walk remembers the page and top of the previous line. Starting from page 0 and height 0
    // lets the first line pass as simply lying further down; after that, a line must be lower on
    // the same page or at the top margin of exactly the next one.
    int seite = 0;
    double oben = 0;
    for (int i = 0; i < 120; ++i) {
        const QString wort = QStringLiteral("zeile%1").arg(i);
        ASSERT_TRUE(orte.contains(wort)) << wort.toStdString();
        const Fundort& ort = orte[wort];
        erwarteInnerhalbDerRaender(ort, wort);
        // In order: down the page, or at the top of the next one.
        if (ort.seite == seite) {
            EXPECT_GT(ort.box.top(), oben) << wort.toStdString();
        } else {
            EXPECT_EQ(ort.seite, seite + 1) << wort.toStdString();
            EXPECT_NEAR(ort.box.top(), kSeite.marginTop, 1.0) << wort.toStdString();
        }
        seite = ort.seite;
        oben = ort.box.top();
    }
}

TEST(PdfLayoutTest, LongTextWrapsInsideTheMargins)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("wort%1 ").arg(i);
    text += QString(300, QLatin1Char('x')); // one word wider than a line
    const PdfLeser pdf = baue({{PdfText::make(text, PdfTextStyle{}.withSize(10))}});
    const auto orte = fundorte(pdf);
    for (int i = 0; i < 200; ++i) {
        const QString wort = QStringLiteral("wort%1").arg(i);
        ASSERT_TRUE(orte.contains(wort)) << wort.toStdString();
        erwarteInnerhalbDerRaender(orte[wort], wort);
    }
    // Where the long word gets cut depends on the font, so every piece made of x is looked up by
    // its first letter. Pieces of equal length share one key, and the last of them is the one
    // checked.
    for (auto it = orte.begin(); it != orte.end(); ++it) {
        if (it.key().startsWith(QLatin1Char('x')))
            erwarteInnerhalbDerRaender(it.value(), QStringLiteral("x…"));
    }
}

TEST(PdfLayoutTest, TableRowsStayWholeAcrossPages)
{
    QList<PdfTable::Row> zeilen;
    for (int i = 0; i < 60; ++i) {
        // The right cell has two lines, so a row torn apart at a page end would show as "oben" and
        // "unten" on different pages.
        zeilen << PdfTable::Row{
            {PdfText::make(QStringLiteral("links%1").arg(i))},
            {PdfText::make(QStringLiteral("oben%1\nunten%1").arg(i)), PdfAlignment::Center}};
    }
    const PdfLeser pdf =
        baue({{PdfTable::make({PdfTable::ColumnWidth::fixed(100), PdfTable::ColumnWidth::flex()}, zeilen,
                              PdfEdgeInsets{0, 2, 0, 2})}});
    ASSERT_GE(pdf.seiten(), 2);
    const auto orte = fundorte(pdf);
    for (int i = 0; i < 60; ++i) {
        const Fundort links = orte.value(QStringLiteral("links%1").arg(i));
        const Fundort oben = orte.value(QStringLiteral("oben%1").arg(i));
        const Fundort unten = orte.value(QStringLiteral("unten%1").arg(i));
        EXPECT_EQ(links.seite, unten.seite) << i;
        EXPECT_EQ(oben.seite, unten.seite) << i;
        EXPECT_NEAR(links.box.top(), oben.box.top(), 0.5) << i;
        // The centred cell's block (as wide as its wider line) sits in the middle of the flexible column.
        const double mitte = kSeite.marginLeft + 100 + (kSeite.contentWidth() - 100) / 2;
        // "unten" is the wider line and therefore spans the whole block, so its centre is the
        // block's centre. "oben" is narrower and is only expected to share the left edge, since
        // centring moves the block and not each line.
        EXPECT_NEAR(unten.box.center().x(), mitte, 0.5) << i;
        EXPECT_NEAR(oben.box.left(), unten.box.left(), 0.5) << i;
        erwarteInnerhalbDerRaender(unten, QStringLiteral("unten%1").arg(i));
    }
}

TEST(PdfLayoutTest, EverySectionStartsOnANewPageAndAHeadingStaysWithItsText)
{
    // Fill the first page almost to the bottom, then a heading that would be its last line.
    PdfElements erster{PdfSpace::make(kSeite.contentHeight() - 30),
                       PdfKeepWithNext::make(PdfText::make(QStringLiteral("Ueberschrift"),
                                                           PdfTextStyle{}.withSize(16).withBold())),
                       PdfSpace::make(12), PdfText::make(QStringLiteral("Absatz"))};
    // The spacer leaves 30 points on page 0, enough for the heading alone but not for the heading,
    // the 12-point gap and the paragraph. Heading and paragraph must therefore move to page 1, and
    // the second section opens page 2, which makes three pages.
    const PdfLeser pdf = baue({erster, {PdfText::make(QStringLiteral("Zweiter"))}});
    ASSERT_EQ(pdf.seiten(), 3);
    const auto orte = fundorte(pdf);
    EXPECT_EQ(orte.value(QStringLiteral("Ueberschrift")).seite, 1);
    EXPECT_EQ(orte.value(QStringLiteral("Absatz")).seite, 1);
    EXPECT_EQ(orte.value(QStringLiteral("Zweiter")).seite, 2);
    EXPECT_NEAR(orte.value(QStringLiteral("Zweiter")).box.top(), kSeite.marginTop, 1.0);
}

// A frame drawn alike on several pages is written once: each such page lists
// the frame's stream first and its own text after it. An underline belongs to
// its text and stays in the page's own stream.
TEST(PdfLayoutTest, PagesWithTheSameDrawingShareItsStreamBeneathTheirText)
{
    // The raw bytes are needed because object numbers are read from them. The first two sections
    // have frames of the same size, the third holds two lines and so needs a taller frame, and the
    // fourth has no frame.
    const QByteArray bytes = dokument({
        {PdfFramedBox::make(PdfText::make(QStringLiteral("eins")))},
        {PdfFramedBox::make(PdfText::make(QStringLiteral("zwei")))},
        {PdfFramedBox::make(PdfText::make(QStringLiteral("drei\nvier")))},
        {PdfText::make(QStringLiteral("fuenf"), PdfTextStyle{}.withUnderline())},
    });
    const QList<QList<int>> inhalte = seitenInhalte(bytes);
    // The sizes are asserted before the lists are indexed, since a missing page or stream would
    // otherwise be read out of range.
    ASSERT_EQ(inhalte.size(), 4);
    ASSERT_EQ(inhalte[0].size(), 2);
    ASSERT_EQ(inhalte[1].size(), 2);
    ASSERT_EQ(inhalte[2].size(), 2);
    EXPECT_EQ(inhalte[1][0], inhalte[0][0]) << "the same frame, written once";
    EXPECT_NE(inhalte[1][1], inhalte[0][1]) << "each page's text in a stream of its own";
    EXPECT_NE(inhalte[2][0], inhalte[0][0]) << "a taller frame is a drawing of its own";
    EXPECT_EQ(inhalte[3].size(), 1) << "an underlined text alone has nothing to share";

    // The page that borrows the frame shows it, and its text above it.
    const PdfLeser pdf(bytes);
    ASSERT_EQ(pdf.seiten(), 4);
    EXPECT_EQ(pdf.text(1).trimmed(), QStringLiteral("zwei"));
    const QRectF wort = pdf.wortBox(1, QStringLiteral("zwei"));
    ASSERT_FALSE(wort.isEmpty());
    // Letters cover only part of their box, so a tenth of dark pixels is enough to show that the
    // word is drawn.
    EXPECT_GT(pdf.dunkelAnteil(1, wort), 0.1);
    // This strip follows the frame's top edge, kept 10 points away from both side edges. Its
    // height of 1.5 points is six pixel rows at four pixels per point, so the share above one half
    // needs more than three rows' worth of dark pixels.
    const QRectF oben(kSeite.marginLeft + 10, kSeite.marginTop - 0.25, kSeite.contentWidth() - 20, 1.5);
    EXPECT_GT(pdf.dunkelAnteil(1, oben), 0.5);
}

TEST(PdfLayoutTest, EmbedsOnlyTheUsedFacesAndWritesTheMetadata)
{
    const PdfLeser pdf = baue(
        {{PdfText::make(QStringLiteral("Grüße aus Lindmoos – „Gemeinde“")),
          PdfText::make(QStringLiteral("fett"), PdfTextStyle{}.withBold()),
          PdfText::make(QStringLiteral("1234"), PdfTextStyle{}.withFamily(PdfFontFamily::CourierBold))}});
    EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Grüße aus Lindmoos – „Gemeinde“")));
    QStringList namen;
    for (const auto& schrift : pdf.schriften())
        namen << schrift.name;
    namen.sort();
    // Regular, bold and Courier bold are used; the italic faces are part of the theme but must not
    // show up in the file.
    EXPECT_EQ(namen.size(), 3) << namen.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pdf.info("Author"), QStringLiteral("Jörg Müller"));
    EXPECT_EQ(pdf.info("Title"), QStringLiteral("Titel"));
    EXPECT_EQ(pdf.info("Creator"), QStringLiteral("c"));
    EXPECT_EQ(pdf.info("Producer"), QStringLiteral("p"));
}

TEST(PdfLayoutTest, AFontThatCannotLoadNamesTheFile)
{
    QTemporaryDir ordner;
    const QString kaputt = ordner.filePath(QStringLiteral("Kaputt.ttf"));
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("das ist keine Schrift");
    datei.close();

    // One path exists but holds no font, the other was never created; both must be reported by
    // file name.
    for (const QString& pfad : {kaputt, ordner.filePath(QStringLiteral("Fehlt.ttf"))}) {
        PdfTheme schriften = theme();
        schriften.bold = pfad;
        try {
            // No section is added, so the error has to come from the constructor itself and not
            // from a later use of the bold face.
            PdfDocument doc(schriften, {});
            FAIL() << pfad.toStdString();
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.meldung().contains(QFileInfo(pfad).fileName())) << e.meldung().toStdString();
        }
    }
}

} // namespace
