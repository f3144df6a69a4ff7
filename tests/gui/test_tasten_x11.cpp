#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/seiten_menue.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/home_kuerzel.h"
#include "screens/home/home_menues.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QLineEdit>

// The home screen's keys as users press them: on an X server (run through
// support/auf_x_server.sh), whose key scheme gives a line edit Ctrl+E as
// "end of line" and Ctrl+D as "delete". Offscreen, Qt uses another scheme,
// and a key a field swallows on X11 would pass unnoticed there.

Q_DECLARE_METATYPE(HomeKuerzel::Eintrag)

namespace {

AlleDiensteSeite* frisch(FensterUmgebung& u)
{
    auto* seite = qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
    QCoreApplication::processEvents();
    return seite;
}

} // namespace

class TestTastenX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TestUmgebung::globaleZuruecksetzen(); }
    void jedeTasteAusDemDienstbeginn_data();
    void jedeTasteAusDemDienstbeginn();
    void uebernehmenAusTextfeldern();
};

void TestTastenX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run through auf_x_server.sh");
    // The scheme that takes the keys: this test would prove nothing under another.
    QVERIFY(QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine)
                .contains(QKeySequence(Qt::CTRL | Qt::Key_E)));
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Delete).contains(QKeySequence(Qt::CTRL | Qt::Key_D)));
}

void TestTastenX11::jedeTasteAusDemDienstbeginn_data()
{
    QTest::addColumn<HomeKuerzel::Eintrag>("kuerzel");
    for (const HomeKuerzel::Eintrag& e : HomeKuerzel::tabelle())
        QTest::newRow(qPrintable(e.taste.toString())) << e;
}

// Every key of the home screen, pressed with the keyboard in "Dienstbeginn"
// and the start typed there, does what it stands for.
void TestTastenX11::jedeTasteAusDemDienstbeginn()
{
    QFETCH(HomeKuerzel::Eintrag, kuerzel);
    FensterUmgebung u;
    gewaehlteBenutzerNr = u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"));
    u.entgelt(QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl"), 2.5);
    AlleDiensteSeite* home = frisch(u);
    DiensteinsatzFormular* f = home->formular();
    f->ende()->setWert(QDateTime(QDate(2024, 3, 3), QTime(11, 30)));
    FormattedLineEdit* beginn = f->beginn()->eingabe();
    QTRY_COMPARE(QApplication::focusWidget(), beginn);
    QTest::keyClicks(beginn, QStringLiteral("030320241000"));
    // The cursor stands at the start, where "end of line" would move it away.
    beginn->setCursorPosition(0);

    DialogAntwort antwort;
    if (kuerzel.aufgabe == HomeKuerzel::Aufgabe::SpeichernUndWiederholen)
        antwort.beim(QStringLiteral("abbruchButton"));
    QTest::keySequence(beginn, kuerzel.taste);

    switch (kuerzel.aufgabe) {
    case HomeKuerzel::Aufgabe::Speichern:
        QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM Dienste")), 1);
        break;
    case HomeKuerzel::Aufgabe::SpeichernUndWiederholen:
        QTRY_VERIFY(antwort.gezeigt);
        QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM Dienste")), 0);
        break;
    case HomeKuerzel::Aufgabe::StartMenue:
        QTRY_VERIFY(home->startMenue()->istOffen());
        break;
    case HomeKuerzel::Aufgabe::EndMenue:
        QTRY_VERIFY(home->endMenue()->istOffen());
        break;
    case HomeKuerzel::Aufgabe::Dienste:
        QTRY_COMPARE(u.navigator.oberste()->route(), Route::alleDiensteListe);
        break;
    case HomeKuerzel::Aufgabe::StartEintrag:
        QTRY_COMPARE(u.navigator.oberste()->route(), HomeMenues::startZiel(kuerzel.eintrag)->route);
        break;
    case HomeKuerzel::Aufgabe::EndEintrag:
        QTRY_COMPARE(u.navigator.oberste()->route(), HomeMenues::endZiel(kuerzel.eintrag)->route);
        break;
    }
    // The field kept what was typed: the key did not edit it.
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(QDateTime(QDate(2024, 3, 3), QTime(10, 0))));
}

// Ctrl+D takes a service over from the list's search field and from the
// edit screen's text fields alike, where X11 would delete a character.
void TestTastenX11::uebernehmenAusTextfeldern()
{
    FensterUmgebung u;
    const qint64 anna = u.benutzer(QStringLiteral("Anna"));
    const qint64 marien = u.gemeinde(QStringLiteral("St. Marien"));
    const qint64 rate =
        u.entgelt(QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl"), 2.5);
    const qint64 id = u.dienst(anna, marien, rate, QDateTime(QDate(2024, 3, 3), QTime(10, 0)),
                               QDateTime(QDate(2024, 3, 3), QTime(11, 30)), QStringLiteral("12"));
    gewaehlteBenutzerNr = anna;
    AlleDiensteSeite* home = frisch(u);

    auto* liste = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    liste->suchfeld()->setFocus();
    QTest::keyClicks(liste->suchfeld(), QStringLiteral("Mar"));
    liste->suchfeld()->setCursorPosition(0);
    QTest::keyClick(liste->suchfeld(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(u.navigator.oberste(), home);
    QCOMPARE(home->formular()->beginn()->wert(),
             std::optional<QDateTime>(QDateTime(QDate(2024, 3, 10), QTime(10, 0))));

    u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    bearbeiteDienstNr = id;
    auto* bearbeiten = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    QLineEdit* km = bearbeiten->findChild<FormularFeld*>(QStringLiteral("km"))->zeile();
    km->setFocus();
    km->setCursorPosition(0);
    QTest::keyClick(km, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(u.navigator.oberste(), home);
    QCOMPARE(home->formular()->km()->text(), QStringLiteral("12"));
}

QTEST_MAIN(TestTastenX11)
#include "test_tasten_x11.moc"
