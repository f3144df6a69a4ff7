// The main window's place at the start, at 200 % on two screens: a
// 1920×1080 one (960×540 logical pixels) and a 3840×2160 one beside it.

#include "fake_platform.h"
#include "main_window.h"
#include "shell/fenster_platz.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

// Checks both the bare placement arithmetic and real windows on a simulated pair of screens. The
// table in innenRahmen_data feeds innenRahmen, which Qt Test runs once per row and which needs no
// window. The other two tests show windows and hand them to pruefeGanzUndMittig. They rely on
// main, which sets up the screens and the scale before the application object exists.
class TestFensterPlatz : public QObject {
    Q_OBJECT

private slots:
    void innenRahmen_data();
    void innenRahmen();
    void kleinerBildschirmZeigtDasGanzeFenster();
    void offenAufDemBildschirmAufDemEsStartet();
};

namespace {

// The window, frame and title bar included, lies in the area and in its middle.
void pruefeGanzUndMittig(const QWidget& fenster, const QRect& frei)
{
    // Includes the frame, while geometry() covers the content alone. A failed check here leaves
    // only this helper; the calling test is marked as failed but runs on.
    const QRect aussen = fenster.frameGeometry();
    QVERIFY2(frei.contains(aussen), qPrintable(QStringLiteral("%1,%2 %3×%4 nicht in %5,%6 %7×%8")
                                                   .arg(aussen.x())
                                                   .arg(aussen.y())
                                                   .arg(aussen.width())
                                                   .arg(aussen.height())
                                                   .arg(frei.x())
                                                   .arg(frei.y())
                                                   .arg(frei.width())
                                                   .arg(frei.height())));
    QVERIFY(fenster.geometry().top() > aussen.top()); // a title bar above the content
    // One pixel of slack, because an odd remainder cannot be halved: 1080 - 815 leaves 265, so 132
    // above and 133 below.
    QVERIFY(qAbs(aussen.center().x() - frei.center().x()) <= 1);
    QVERIFY(qAbs(aussen.center().y() - frei.center().y()) <= 1);
}

} // namespace

void TestFensterPlatz::innenRahmen_data()
{
    QTest::addColumn<QSize>("gewuenscht");
    QTest::addColumn<QRect>("frei");
    QTest::addColumn<QRect>("erwartet");
    QTest::addColumn<QSize>("minimum");
    // The frame adds 5 on three sides and 30 above.
    QTest::newRow("Platz genug") << QSize(1100, 780) << QRect(0, 0, 1920, 1080) << QRect(410, 162, 1100, 780)
                                 << QSize(800, 600);
    // Inside the frame 960 - 10 = 950 by 540 - 35 = 505 remain, so the wish is cut to that and the
    // minimum height drops from 600 to 505.
    QTest::newRow("200 % auf 1920×1080")
        << QSize(1100, 780) << QRect(0, 0, 960, 540) << QRect(5, 30, 950, 505) << QSize(800, 505);
    // A wish below the minimum is raised to 800×600 before centring: 100 + (1280 - 810) / 2 + 5 =
    // 340.
    QTest::newRow("zu klein gewünscht")
        << QSize(640, 480) << QRect(100, 0, 1280, 1024) << QRect(340, 224, 800, 600) << QSize(800, 600);
    // The area's own origin counts: 1920 + 405 + 5 = 2330 and 40 + 112 + 30 = 182.
    QTest::newRow("zweiter Bildschirm mit Leiste")
        << QSize(1100, 780) << QRect(1920, 40, 1920, 1040) << QRect(2330, 182, 1100, 780) << QSize(800, 600);
}

void TestFensterPlatz::innenRahmen()
{
    QFETCH(QSize, gewuenscht);
    QFETCH(QRect, frei);
    QFETCH(QRect, erwartet);
    QFETCH(QSize, minimum);
    const QMargins rand(5, 30, 5, 5);
    QCOMPARE(FensterPlatz::innen(gewuenscht, frei, rand), erwartet);
    QCOMPARE(FensterPlatz::minimum(frei, rand), minimum);
}

void TestFensterPlatz::kleinerBildschirmZeigtDasGanzeFenster()
{
    // Declared before the window, so it is destroyed after it.
    FakePlatform platform;
    MainWindow fenster;
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(platform.documentsPath()));
    const QRect frei = fenster.screen()->availableGeometry();
    // Holds only if the screen file and the factor 2 from main took effect.
    QCOMPARE(frei.size(), QSize(960, 540));
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // Polled, since the frame's position may settle only after the window is exposed.
    QTRY_VERIFY(frei.contains(fenster.frameGeometry()));
    pruefeGanzUndMittig(fenster, frei);
    QVERIFY(fenster.minimumWidth() <= frei.width() && fenster.minimumHeight() <= frei.height());
    QCOMPARE(fenster.minimumWidth(), 800);
}

void TestFensterPlatz::offenAufDemBildschirmAufDemEsStartet()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QScreen* gross = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("gross"))
            gross = s;
    QVERIFY(gross);
    QMainWindow fenster;
    // Placed on the large screen before fitting, so that the first screen is not simply taken.
    fenster.setGeometry(QRect(gross->geometry().topLeft(), QSize(1100, 780)));
    FensterPlatz::einpassen(&fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.screen(), gross);
    QCOMPARE(fenster.size(), QSize(1100, 780));
    QCOMPARE(fenster.minimumSize(), QSize(800, 600));
    pruefeGanzUndMittig(fenster, gross->availableGeometry());
}

int main(int argc, char* argv[])
{
    // Beside the test, named relatively: Qt splits the platform's arguments
    // at ':', which an absolute Windows file name contains.
    QTemporaryFile bildschirme(QStringLiteral("bildschirme-XXXXXX.json"));
    if (!bildschirme.open())
        return 1;
    // Sizes are in native pixels. The screens themselves scale by 1, so the doubling comes from
    // QT_SCALE_FACTOR alone.
    bildschirme.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "klein", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "gross", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The file stays open while Qt reads it by name, so buffered text must be written out first.
    bildschirme.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(bildschirme.fileName()).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestFensterPlatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fenster_platz.moc"
