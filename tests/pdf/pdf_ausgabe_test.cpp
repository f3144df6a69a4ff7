// What the PDF report's file is made of, beyond what a reader shows: every
// stream compressed, and the text of a fixed database pinned.

#include "bericht_fixture.h"
#include "datei_lesen.h"
#include "pdf_leser.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString alleSeiten(const PdfLeser& pdf)
{
    QStringList seiten;
    for (int i = 0; i < pdf.seiten(); ++i)
        seiten << pdf.text(i);
    return seiten.join(QLatin1Char('\f'));
}

class PdfAusgabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.ausfuehren(QString::fromUtf8(lies(QStringLiteral(REFERENZ_DIR "/bericht.sql"))));
    }

    BerichtFixture f;
};

// The font files are the bulk of the file: they must be compressed like the
// page contents, whichever is made first.
TEST_F(PdfAusgabeTest, EveryStreamIsCompressed)
{
    const QByteArray pdf = f.dokument({1, {1, 2}});
    const QRegularExpression objekt(QStringLiteral("\\d+ \\d+ obj\\s*<<(.*?)>>\\s*stream\\r?\\n"),
                                    QRegularExpression::DotMatchesEverythingOption);
    int stroeme = 0;
    int schriftdateien = 0;
    for (const auto& treffer : objekt.globalMatch(QString::fromLatin1(pdf))) {
        const QString woerterbuch = treffer.captured(1);
        ++stroeme;
        if (woerterbuch.contains(QStringLiteral("/Length1")))
            ++schriftdateien;
        EXPECT_TRUE(
            woerterbuch.contains(QRegularExpression(QStringLiteral("/Filter\\s*\\[?\\s*/FlateDecode"))))
            << woerterbuch.toStdString();
    }
    EXPECT_EQ(schriftdateien, 2) << "the regular and the bold face are embedded";
    EXPECT_GT(stroeme, 6);
}

// TAVIK_REFERENZ_AUS=<a PDF an earlier build made of the same database>
// writes the reference text from that file.
TEST_F(PdfAusgabeTest, TextOfAFixedDatabaseStaysAsItWas)
{
    const QString referenz = QStringLiteral(REFERENZ_DIR "/bericht_text.txt");
    if (const QString aus = qEnvironmentVariable("TAVIK_REFERENZ_AUS"); !aus.isEmpty()) {
        QFile datei(referenz);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(alleSeiten(PdfLeser::ausDatei(aus)).toUtf8());
    }
    const QString text = alleSeiten(PdfLeser(f.dokument({1, {1, 2}})));
    EXPECT_TRUE(text.contains(QStringLiteral("31.3.2024"))) << "read the dates of the pinned text";
    EXPECT_EQ(text, QString::fromUtf8(lies(referenz)));
}

} // namespace
