#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/symbol_bild.h"
#include "plattform/assets.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/home_titelleiste.h"
#include "screens/ueber_mich/ueber_mich_seite.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

// The screens at 200 % scaling, as on a high-resolution display.
class TestHoheAufloesung : public QObject {
    Q_OBJECT

private slots:
    void ueberMichBildGanzUndScharf();
    void symbolBilderMitDoppeltenPixeln();
    void startseitePasstAufEinenNiedrigenBildschirm();
};

void TestHoheAufloesung::ueberMichBildGanzUndScharf()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<UeberMichSeite>(Route::ueberMich);
    QVERIFY(seite);
    QCOMPARE(seite->devicePixelRatioF(), 2.0);
    auto* icon = seite->findChild<QLabel*>(QStringLiteral("appIcon"));
    QTRY_VERIFY(icon->width() >= 48);
    const QPixmap bild = icon->pixmap();
    // Twice the pixels, drawn at the label's logical size: the whole picture.
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    QCOMPARE(bild.deviceIndependentSize().toSize(), icon->size());
    QCOMPARE(bild.size(), icon->size() * 2);

    // On screen the bottom-right corner shows the picture's bottom-right
    // corner, not the middle of a picture drawn twice too large.
    const QImage gezeigt = icon->grab().toImage();
    QCOMPARE(gezeigt.size(), icon->size() * 2);
    const QImage quelle = QImage(Assets::resourcePath(QStringLiteral("bilder/avatar.jpg")))
                              .scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QPoint p : {QPoint(gezeigt.width() - 6, gezeigt.height() - 6), QPoint(5, 5),
                           QPoint(gezeigt.width() / 2, gezeigt.height() - 6)}) {
        const QColor a = gezeigt.pixelColor(p), b = quelle.pixelColor(p);
        QVERIFY2(
            qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60,
            qPrintable(QStringLiteral("%1,%2: %3 statt %4").arg(p.x()).arg(p.y()).arg(a.name(), b.name())));
    }
}

void TestHoheAufloesung::symbolBilderMitDoppeltenPixeln()
{
    FensterUmgebung u;
    SymbolBild symbol(Symbol::Person, &u.navigator);
    symbol.show();
    const QImage bild = symbol.grab().toImage();
    QCOMPARE(bild.size(), QSize(48, 48));
    // Drawn at full resolution: strokes land in all four quarters.
    int dunkel[4] = {0, 0, 0, 0};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (bild.pixelColor(x, y).alpha() > 0 && bild.pixelColor(x, y).lightness() < 160)
                ++dunkel[(y / 24) * 2 + x / 24];
    for (int viertel : dunkel)
        QVERIFY(viertel > 0);
}

// 1920×1080 at 200 % leaves a window of about 960×510: the form shows
// "Speichern" without scrolling, and the message after saving covers no field.
void TestHoheAufloesung::startseitePasstAufEinenNiedrigenBildschirm()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"));
    u.entgelt(QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl"), 2.5);
    auto* home = qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
    u.navigator.resize(950, 505);
    DiensteinsatzFormular* f = home->formular();
    auto* scroll = home->findChild<QScrollArea*>(QStringLiteral("homeScroll"));
    const auto ganzSichtbar = [scroll](QWidget* w) {
        const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        return scroll->viewport()->rect().contains(r);
    };
    QTRY_VERIFY(f->kompakt());
    QTRY_VERIFY(ganzSichtbar(f->speichern()));
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    for (QWidget* feld : {static_cast<QWidget*>(f->beginn()), static_cast<QWidget*>(f->ende()),
                          static_cast<QWidget*>(f->km()), static_cast<QWidget*>(f->bemerkung())})
        QVERIFY2(ganzSichtbar(feld), qPrintable(feld->objectName()));

    f->beginn()->setWert(QDateTime(QDate(2024, 3, 3), QTime(10, 0)));
    f->ende()->setWert(QDateTime(QDate(2024, 3, 3), QTime(11, 30)));
    QVERIFY(home->speichern());
    // The screens end above the message while it shows.
    const QRect balken = u.navigator.messageBar()->geometry();
    QVERIFY(u.navigator.messageBar()->isVisible());
    QTRY_VERIFY(u.navigator.findChild<QStackedWidget*>()->geometry().bottom() < balken.top());

    // A window tall enough gets the form as it was, and a message does not
    // change its layout for the while it shows.
    u.navigator.messageBar()->verbergen();
    u.navigator.resize(1100, 1000);
    QTRY_VERIFY(!f->kompakt());
    u.navigator.resize(1100, home->titelleiste()->height() + f->sizeHint().height() + 8);
    QTRY_COMPARE(home->height(), u.navigator.height());
    QVERIFY(!f->kompakt());
    home->_showSnackBar(QStringLiteral("Diensteinsatz wurde gespeichert"));
    QTRY_VERIFY(u.navigator.findChild<QStackedWidget*>()->geometry().bottom() <
                u.navigator.messageBar()->geometry().top());
    QVERIFY(!f->kompakt());
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHoheAufloesung test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hohe_aufloesung.moc"
