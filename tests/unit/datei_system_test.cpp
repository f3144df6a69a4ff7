// The file operations of both systems (posix/ and windows/ in lib/dateisystem)
// and the C libraries that open files by name, in a folder of a user
// "Jürgen": on Windows the name only survives as UTF-8 or wide characters.

#include "dateisystem/datei_system.h"
#include "datenbank/database.h"
#include "excel_export/xlsx_mappe.h"
#include "fehler/fehler.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_theme.h"
#include "plattform/assets.h"
#include "plattform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object and so its own empty folder tree, which QTemporaryDir
// removes again with the object.
class DateiSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wurzel.isValid());
        ASSERT_TRUE(QDir(wurzel.path()).mkdir(QStringLiteral("Jürgen")));
    }

    // An empty name gives the folder "Jürgen" itself, which the workbook test uses as its
    // temporary folder.
    QString pfad(const QString& name) const
    {
        return QDir(wurzel.path()).filePath(QStringLiteral("Jürgen/") + name);
    }

    // GoogleTest's ASSERT macros return from the function they stand in, so this must return void,
    // and a failure ends only this helper, not the calling test.
    static void schreibe(const QString& pfad, const QByteArray& bytes)
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    QTemporaryDir wurzel;
};

TEST_F(DateiSystemTest, TellsWhatLiesAtAPath)
{
    schreibe(pfad(QStringLiteral("a.txt")), "abc");
    QDir(wurzel.path()).mkpath(QStringLiteral("Jürgen/Ordner"));
    struct Fall {
        QString name;
        Dateisystem::Art art;
    };
    for (const Fall& fall : {Fall{QStringLiteral("a.txt"), Dateisystem::Art::Datei},
                             Fall{QStringLiteral("Ordner"), Dateisystem::Art::Ordner},
                             Fall{QStringLiteral("fehlt.txt"), Dateisystem::Art::Fehlt}}) {
        // None of the three names is a link, so looking at the entry itself and looking through
        // links must agree.
        EXPECT_EQ(Dateisystem::ansehen(pfad(fall.name)).art, fall.art) << qPrintable(fall.name);
        EXPECT_EQ(Dateisystem::ansehenDurchLinks(pfad(fall.name)).art, fall.art) << qPrintable(fall.name);
    }
    const Dateisystem::Angaben a = Dateisystem::ansehen(pfad(QStringLiteral("a.txt")));
    EXPECT_EQ(a.groesse, 3);
    EXPECT_TRUE(a.schreibbar);
    EXPECT_TRUE(a.eigene);
    EXPECT_TRUE(Dateisystem::gleicheDatei(a, Dateisystem::ansehen(pfad(QStringLiteral("a.txt")))));
    EXPECT_FALSE(Dateisystem::gleicheDatei(a, Dateisystem::ansehen(pfad(QStringLiteral("Ordner")))));
    // Two looks at the same missing path do not count as the same file: where nothing exists there
    // is no identity to compare.
    EXPECT_FALSE(Dateisystem::gleicheDatei(Dateisystem::ansehen(pfad(QStringLiteral("fehlt.txt"))),
                                           Dateisystem::ansehen(pfad(QStringLiteral("fehlt.txt")))));
}

TEST_F(DateiSystemTest, ANewFileIsNeverOneThatWasThereAndAReplaceIsOneStep)
{
    const QString alt = pfad(QStringLiteral("ziel.txt"));
    schreibe(alt, "alt");
    // An existing target is an expected outcome and gives an empty optional. A missing parent
    // folder, further down, is an error and throws Fehler.
    EXPECT_FALSE(Dateisystem::NeueDatei::anlegen(alt, 0600).has_value());

    const QString neu = pfad(QStringLiteral("neu.tmp"));
    {
        // The content is written, synced and closed before the file takes over the target's name,
        // so that name does not come to stand for half-written content. The block also ends the
        // object's life before the replace, since Windows is strict about files still open.
        std::optional<Dateisystem::NeueDatei> datei = Dateisystem::NeueDatei::anlegen(neu, 0600);
        ASSERT_TRUE(datei.has_value());
        datei->schreiben("neuer Inhalt");
        datei->sync();
        datei->schliessen();
    }
    // The new file is moved, not copied: afterwards the target holds the new content and the
    // temporary name is gone.
    Dateisystem::ersetzen(neu, alt);
    {
        // Closed again before the removal: Windows removes no open file.
        QFile ergebnis(alt);
        ASSERT_TRUE(ergebnis.open(QIODevice::ReadOnly));
        EXPECT_EQ(ergebnis.readAll(), QByteArray("neuer Inhalt"));
    }
    EXPECT_FALSE(QFile::exists(neu));

    Dateisystem::entfernen(alt);
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_NO_THROW(Dateisystem::entfernen(alt)); // already gone
    EXPECT_THROW(Dateisystem::NeueDatei::anlegen(pfad(QStringLiteral("fehlt/x.txt")), 0600), Fehler);

    // The file is opened into the caller's QFile, ready to read. A folder is answered with false
    // instead of an exception.
    QFile gelesen;
    schreibe(alt, "zum Lesen");
    ASSERT_TRUE(Dateisystem::oeffneGewoehnlich(alt, gelesen));
    EXPECT_EQ(gelesen.readAll(), QByteArray("zum Lesen"));
    QFile ordner;
    EXPECT_FALSE(
        Dateisystem::oeffneGewoehnlich(QDir(wurzel.path()).filePath(QStringLiteral("Jürgen")), ordner));
}

TEST_F(DateiSystemTest, DatabaseAndDocumentsLiveInAFolderWithAnUmlaut)
{
    const QString db = pfad(QStringLiteral("tavikdienste.db"));
    {
        // The connection goes out of scope before the file is opened again, so the "ü" read back
        // below comes from the file and not from this connection.
        Database verbindung = Database::open(db);
        verbindung.executeScript(QStringLiteral("CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('ü');"));
    }
    // The file carries the folder's real name, not a mangled one beside it.
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_EQ(QDir(wurzel.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Jürgen")});
    EXPECT_EQ(Database::open(db)
                  .query(QStringLiteral("SELECT x FROM t"))
                  .value(0)
                  .value(QStringLiteral("x"))
                  .toText(),
              QStringLiteral("ü"));

    writeFileAtomically(pfad(QStringLiteral("bericht.pdf")), "%PDF-1.4");
    // Eight is the length of "%PDF-1.4", so the file was written in full.
    EXPECT_EQ(Dateisystem::ansehen(pfad(QStringLiteral("bericht.pdf"))).groesse, 8);

    // libharu reads its fonts by name.
    PdfTheme theme;
    // Each pair joins a path member of PdfTheme with the style in the font's file name. The fonts
    // are copied into the umlaut folder first, so the theme holds only paths that the library can
    // open if the name reaches it intact.
    for (auto [feld, schnitt] :
         {std::pair{&PdfTheme::regular, "Regular"}, std::pair{&PdfTheme::bold, "Bold"},
          std::pair{&PdfTheme::italic, "Italic"}, std::pair{&PdfTheme::boldItalic, "BoldItalic"}}) {
        const QString name = QStringLiteral("SourceSansPro-%1.ttf").arg(QLatin1String(schnitt));
        schreibe(pfad(name), Assets::load(QStringLiteral("assets/fonts/") + name));
        theme.*feld = pfad(name);
    }
    PdfDocument dokument(theme, {});
    EXPECT_TRUE(dokument.toBytes().startsWith("%PDF"));

    // libxlsxwriter puts the workbook together in the temporary folder.
    const QByteArray vorher = qgetenv("TMP"), vorherTemp = qgetenv("TEMP"), vorherTmpdir = qgetenv("TMPDIR");
    // Windows looks for its temporary folder in TMP and TEMP, POSIX systems in TMPDIR, so all
    // three are pointed at the umlaut folder. The environment belongs to the whole process, hence
    // the saved values that are put back after the export.
    const QString temp = QDir::toNativeSeparators(pfad(QString()));
    qputenv("TMP", temp.toLocal8Bit());
    qputenv("TEMP", temp.toLocal8Bit());
    qputenv("TMPDIR", QFile::encodeName(pfad(QString())));
    QByteArray mappe;
    // An exception must not leave the test here, or the restoring lines below would be skipped and
    // later tests would inherit a temporary folder that is already deleted. ADD_FAILURE records
    // the error and lets the test run on.
    try {
        const std::unique_ptr<XlsxMappe> xlsx = XlsxMappe::neu();
        xlsx->blatt(QStringLiteral("Blatt"));
        mappe = xlsx->alsBytes();
    } catch (const Fehler& f) {
        ADD_FAILURE() << f.what() << " " << qPrintable(f.detail());
    }
    qputenv("TMP", vorher);
    qputenv("TEMP", vorherTemp);
    qputenv("TMPDIR", vorherTmpdir);
    // An xlsx workbook is a ZIP archive, which starts with "PK". After a failed export the bytes
    // are still empty and this check fails too.
    EXPECT_TRUE(mappe.startsWith("PK"));
}

} // namespace
