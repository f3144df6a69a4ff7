/*
 * Drives the home screen through its two side menus, its shortcuts and the setup row for pay
 * rates, and checks what the user would see. Tests build a FensterUmgebung, write rows into its
 * database, then call home() to put the home page at the bottom of the navigator. Rows written
 * after that call are not expected on the page until it is uncovered or built again, so the order
 * of writing and building matters. Choices and edit ids live in global variables shared by the
 * screens, which is why init() resets them before every test.
 */
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/feld_rahmen.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/help_bubble.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/info_button.h"
#include "bausteine/seiten_menue.h"
#include "bausteine/symbol_button.h"
#include "daten/daten_melder.h"
#include "kontakt_fuer_test.h"
#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/entgelt_einrichtung.h"
#include "screens/home/home_menues.h"
#include "screens/home/home_titelleiste.h"
#include "screens/home/menue_kopf.h"
#include "screens/routen_tabelle.h"
#include "screens/ueber_mich/lizenzen.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
#include "shell/schriften.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {

// Puts a home page at the base of the navigator and returns it, or null if the route yields
// another type. Calling it a second time gives a page built from the present rows, so callers must
// then use the new pointer instead of the old one.
AlleDiensteSeite* home(FensterUmgebung& u)
{
    return qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
}

// Every route of the program, the screens of this branch as they are and a
// plain screen for each of the others, so that every way out of the home
// screen can be taken and come back.
void alleRoutenInstallieren()
{
    // The real table has to be in place before it is copied. finde() then tells which routes still
    // need a plain screen, and a real screen is kept where there is one.
    RoutenTabelle::installieren();
    QList<RouteEintrag> tabelle = RoutenRegister::alle();
    for (const QString& route :
         {Route::gemeinde, Route::gemeindeHinzufuegen, Route::entgelttabelle, Route::entgeltHinzufuegen,
          Route::alleDiensteListe, Route::excelExport, Route::pdfExport})
        if (!RoutenRegister::finde(route))
            tabelle.append({route, route, [] { return new Seite; }});
    // The loop only extends the local copy. Without this call the added routes would stay unknown
    // to the navigator and the shortcut test could not open them.
    RoutenRegister::setzeTabelle(tabelle);
}

// Collects the visible texts of a menu in their order, so that a test can compare the whole list
// at once. With nurAktive set, entries without the ItemIsEnabled flag are left out, and the
// difference between both lists shows which entries are greyed out.
QStringList eintraege(SeitenMenue* menue, bool nurAktive)
{
    QStringList texte;
    for (int i = 0; i < menue->liste()->count(); ++i) {
        const QListWidgetItem* e = menue->liste()->item(i);
        // Rows without text are not menu entries to compare; they would turn up as empty strings
        // in the expected lists.
        if (e->text().isEmpty())
            continue;
        if (!nurAktive || (e->flags() & Qt::ItemIsEnabled))
            texte << e->text();
    }
    return texte;
}

// Gives the form one row for each of its three lists, so that everything but the times is chosen
// at once. The "12" is the distance that the km field shows later. Tests that need an empty list
// must not call this.
void grundausstattung(FensterUmgebung& u)
{
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
}

} // namespace

// Qt Test runs each private slot as a test of its own, except for init() and the slots ending in
// _data, which supply the rows for the slot of the same name.
class TestHomeMenues : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and also before each data row. Tests leave values behind in globals
    // such as bearbeiteBenutzerNr, and the order of the tests would matter without this.
    void init() { TestUmgebung::globaleZuruecksetzen(); }
    void titelleisteMitBannerUndSchrift();
    void startMenueEintraegeUndKopf();
    void endMenueEintraegeUndKopf();
    void kopfNenntKontaktNurWennEingestellt_data();
    void kopfNenntKontaktNurWennEingestellt();
    void exportOhneBenutzerWirdAbgelehnt();
    void infoOeffnetUeberDemOffenenMenue();
    void rueckkehrLaedtWasSichGeaendertHat_data();
    void rueckkehrLaedtWasSichGeaendertHat();
    void tastenkuerzelUndTooltips();
    void benutzerHinzufuegenOeffnetLeeresFormular();
    void importFuelltLeereTabelle();
    void fehlgeschlagenerImportLaesstTabelleLeer();
    void zufuegenDannSpeichernGibtFrischeStartseite();
    void hinweisBlaseInVierTeilen();
};

void TestHomeMenues::titelleisteMitBannerUndSchrift()
{
    // The fonts must be known to Qt before the resolved families are asked for below; otherwise
    // QFontInfo would report a substitute.
    Schriften::registrieren();
    FensterUmgebung u;
    AlleDiensteSeite* seite = home(u);
    // The page turns the general title bar off and brings its own, which the rest of this test
    // uses.
    QVERIFY(!seite->zeigtTitelleiste());
    HomeTitelleiste* leiste = seite->titelleiste();
    QCOMPARE(leiste->titel()->text(), QStringLiteral("Tavik - Dienste"));
    // font().family() only repeats the name that was asked for, while QFontInfo reports the family
    // that was matched. Both are checked, since the label asks for "HungryFood" and the matched
    // family is called "Lobster".
    QCOMPARE(leiste->titel()->font().family(), QStringLiteral("HungryFood"));
    // The family name leads to the shipped file, not to a fallback face.
    QCOMPARE(QFontInfo(leiste->titel()->font()).family(), QStringLiteral("Lobster"));
    QCOMPARE(QFontInfo(QFont(Schriften::robotoMono)).family(), QStringLiteral("Roboto Mono"));
    // Both fonts must also appear in the list of components used, so a font that is swapped needs
    // its entry there changed too.
    QStringList namen;
    for (const Komponente& k : verwendeteKomponenten())
        namen << k.name;
    QVERIFY(namen.contains(QStringLiteral("Lobster")));
    QVERIFY(namen.contains(QStringLiteral("Roboto Mono")));

    leiste->startMenueButton()->click();
    QVERIFY(seite->startMenue()->istOffen());
    // Closed first, so that the second button is tried with no menu open. Changing over from one
    // open menu to the other is checked in tastenkuerzelUndTooltips().
    seite->startMenue()->schliessen();
    leiste->endMenueButton()->click();
    QVERIFY(seite->endMenue()->istOffen());
}

void TestHomeMenues::startMenueEintraegeUndKopf()
{
    FensterUmgebung u;
    SeitenMenue* menue = home(u)->startMenue();
    QCOMPARE(menue->seite(), SeitenMenue::Seite::Links);
    QCOMPARE(eintraege(menue, false),
             QStringList({QStringLiteral("Persönliche Daten"), QStringLiteral("Dienststelle(n) verwalten"),
                          QStringLiteral("Vergütungstabelle festlegen"), QStringLiteral("Jahresübersicht"),
                          QStringLiteral("Einstellungen"), QStringLiteral("Heller/Dunkler Modus"),
                          QStringLiteral("Info"), QStringLiteral("Datensicherungen")}));
    // Six of the eight entries are enabled: "Einstellungen" and "Heller/Dunkler Modus" are listed
    // above but missing here. Enabling one of them means adding it to this list.
    QCOMPARE(eintraege(menue, true),
             QStringList({QStringLiteral("Persönliche Daten"), QStringLiteral("Dienststelle(n) verwalten"),
                          QStringLiteral("Vergütungstabelle festlegen"), QStringLiteral("Jahresübersicht"),
                          QStringLiteral("Info"), QStringLiteral("Datensicherungen")}));
    QCOMPARE(menue->fussText(), QStringLiteral("Version: 1.1.0 Beta"));
    auto* bild = menue->findChild<QLabel*>(QStringLiteral("menueKopfBild"));
    QVERIFY(bild);
    QCOMPARE(bild->size(), QSize(70, 70));
    QVERIFY(!bild->pixmap().isNull());
    // Transparent corners: the picture is round.
    QCOMPARE(bild->pixmap().toImage().pixelColor(1, 1).alpha(), 0);
}

void TestHomeMenues::endMenueEintraegeUndKopf()
{
    FensterUmgebung u;
    SeitenMenue* menue = home(u)->endMenue();
    QCOMPARE(menue->seite(), SeitenMenue::Seite::Rechts);
    QCOMPARE(eintraege(menue, false),
             QStringList({QStringLiteral("Hilfe"), QStringLiteral("Export nach Excel"),
                          QStringLiteral("Drucken (Ostelbing)...")}));
    // Only "Hilfe" is listed but disabled.
    QCOMPARE(eintraege(menue, true),
             QStringList({QStringLiteral("Export nach Excel"), QStringLiteral("Drucken (Ostelbing)...")}));
    auto* bild = menue->findChild<QLabel*>(QStringLiteral("menueKopfBild"));
    QVERIFY(bild);
    // The picture in this menu is smaller than the one in the start menu, which is 70 pixels wide.
    QVERIFY(bild->width() < 70);
}

void TestHomeMenues::kopfNenntKontaktNurWennEingestellt_data()
{
    // The columns name the case, the name expected in both menu heads, and the address expected in
    // the start and in the end menu. An empty address means that its line must be hidden.
    QTest::addColumn<bool>("eingestellt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("ende");
    QTest::newRow("mit Kontakt") << true << "Erika Beispiel"
                                 << "hilfe@example.org"
                                 << "kirchenmusik@example.org";
    // A build without settings names the program and leaves the address lines out.
    QTest::newRow("ohne") << false << "Tavik-Dienste" << QString() << QString();
}

void TestHomeMenues::kopfNenntKontaktNurWennEingestellt()
{
    QFETCH(bool, eingestellt);
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, ende);
    // Set before the window and the page are built, and kept alive until the end of the test, so
    // both menu heads are made with this contact.
    KontaktFuerTest kontakt(eingestellt ? KontaktFuerTest::voll() : Kontakt{});
    FensterUmgebung u;
    // A failed check inside the lambda only leaves the lambda. The failure is still recorded, but
    // the test goes on with the other menu.
    const auto pruefe = [&](SeitenMenue* menue, const QString& adresse) {
        auto* kopf = menue->findChild<MenueKopf*>();
        QVERIFY(kopf);
        QCOMPARE(kopf->name()->text(), name);
        QCOMPARE(kopf->adresse()->text(), adresse);
        // isHidden() is asked instead of isVisible(), because the menus are never opened here: a
        // label in a closed menu is not visible even when its address is set.
        QCOMPARE(kopf->adresse()->isHidden(), adresse.isEmpty());
    };
    AlleDiensteSeite* seite = home(u);
    pruefe(seite->startMenue(), start);
    pruefe(seite->endMenue(), ende);
}

void TestHomeMenues::exportOhneBenutzerWirdAbgelehnt()
{
    FensterUmgebung u;
    alleRoutenInstallieren();
    AlleDiensteSeite* seite = home(u);
    // Both exports share the same refusal while there is no user. The menu closes, the index is
    // still remembered, and a depth of 1 proves that no screen was opened on top.
    for (int index : {int(HomeMenues::ExcelExport), int(HomeMenues::PdfExport)}) {
        seite->endMenue()->oeffnen();
        // Emitting the signal stands in for a click on the entry and skips the list itself, so the
        // test reaches the reaction of the page directly.
        emit seite->endMenue()->gewaehlt(index);
        QVERIFY(!seite->endMenue()->istOffen());
        QCOMPARE(seite->endMenueIndex(), index);
        QCOMPARE(u.navigator.tiefe(), 1);
        QCOMPARE(u.meldung(), QStringLiteral("Es sind keine Daten für den Export verfügbar!"));
    }

    // A user without any service is enough: the export screens handle the rest.
    u.benutzer(QStringLiteral("Anna"));
    // The user was written straight to the database, so the page is built again to load it. The
    // old pointer must not be used after this.
    seite = home(u);
    emit seite->endMenue()->gewaehlt(HomeMenues::PdfExport);
    QCOMPARE(u.navigator.oberste()->route(), Route::pdfExport);
}

void TestHomeMenues::infoOeffnetUeberDemOffenenMenue()
{
    FensterUmgebung u;
    AlleDiensteSeite* seite = home(u);
    seite->startMenue()->oeffnen();
    emit seite->startMenue()->gewaehlt(HomeMenues::Info);
    QCOMPARE(u.navigator.oberste()->route(), Route::ueberMich);
    QCOMPARE(seite->startMenueIndex(), int(HomeMenues::Info));
    // Unlike the export entries, "Info" leaves the menu open beneath the new screen, so that
    // closing it leads back to where the user was.
    QVERIFY(seite->startMenue()->istOffen());
    u.navigator.oberste()->schliessen();
    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(seite->startMenue()->istOffen());
}

void TestHomeMenues::rueckkehrLaedtWasSichGeaendertHat_data()
{
    // What is written while another screen covers the home screen, and what
    // the home screen shows once it is on top again.
    QTest::addColumn<int>("geschrieben");
    // The first three numbers are the entries expected in the lists, anzahl is the number of
    // services shown for the chosen user, and datenLeer tells whether the start time has been
    // cleared.
    QTest::addColumn<int>("benutzer");
    QTest::addColumn<int>("gemeinden");
    QTest::addColumn<int>("entgelte");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("datenLeer");
    QTest::newRow("nichts") << 0 << 1 << 1 << 1 << 0 << false;
    // The new default user is selected, with no services yet.
    QTest::newRow("Benutzer") << int(Datenart::Benutzer) << 2 << 1 << 1 << 0 << false;
    QTest::newRow("Dienstgeber") << int(Datenart::Gemeinden) << 1 << 2 << 1 << 0 << false;
    QTest::newRow("Diensteinsätze") << int(Datenart::Dienste) << 1 << 1 << 1 << 2 << false;
    // Two services are written here as well, but they belong to user 1. The new default user is
    // chosen afterwards, so the expected number is 0 and not 2 as in the row above.
    QTest::newRow("alle drei") << int(Datenart::Benutzer | Datenart::Gemeinden | Datenart::Dienste) << 2 << 2
                               << 1 << 0 << false;
    // A pay rate reloads all three lists and resets the form.
    QTest::newRow("Vergütung") << int(Datenart::Entgelte) << 1 << 1 << 2 << 0 << true;
}

void TestHomeMenues::rueckkehrLaedtWasSichGeaendertHat()
{
    QFETCH(int, geschrieben);
    QFETCH(int, benutzer);
    QFETCH(int, gemeinden);
    QFETCH(int, entgelte);
    QFETCH(int, anzahl);
    QFETCH(bool, datenLeer);
    FensterUmgebung u;
    alleRoutenInstallieren();
    grundausstattung(u);
    // A QPointer becomes null if the page is deleted. The comparison after the return therefore
    // also proves that the same page is still there and was not replaced by a new one.
    QPointer<AlleDiensteSeite> seite = home(u);
    // This time serves as a marker: it survives when only single lists are reloaded and is gone
    // when the form is reset.
    seite->formular()->beginn()->setWert(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    // The home page has to be covered before anything is written, because it is the return to it
    // that triggers the reload.
    QVERIFY(seite->oeffneRoute(Route::ueberMich));

    // The combined flags travel through the data table as a plain int and are turned back into
    // flags here. A value of 0 sets none of them, so nothing is written in that row.
    const Datenarten arten = Datenarten::fromInt(geschrieben);
    // Stays empty unless a second user is written. The check below then expects id 1, the user
    // from grundausstattung().
    std::optional<qint64> neuerBenutzer;
    if (arten.testFlag(Datenart::Benutzer))
        neuerBenutzer = u.benutzer(QStringLiteral("Bernd"), {}, {}, true);
    if (arten.testFlag(Datenart::Gemeinden))
        u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("30"), {}, true);
    if (arten.testFlag(Datenart::Dienste))
        u.dienste(1, 2);
    if (arten.testFlag(Datenart::Entgelte))
        u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0);
    u.navigator.oberste()->schliessen();
    // Lets queued events run before the lists are checked, so that work put off until after the
    // closing is done too.
    QCoreApplication::processEvents();

    QCOMPARE(u.navigator.oberste(), seite.data());
    DiensteinsatzFormular* f = seite->formular();
    QCOMPARE(f->benutzer()->count(), benutzer);
    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(neuerBenutzer.value_or(1)));
    QCOMPARE(f->gemeinde()->count(), gemeinden);
    // The new employer is written as the default and gets chosen, so the distance changes from 12
    // to 30 along with the list.
    QCOMPARE(f->km()->text(), gemeinden == 2 ? QStringLiteral("30") : QStringLiteral("12"));
    QCOMPARE(f->entgelt()->count(), entgelte);
    QCOMPARE(seite->anzahlDienste(), anzahl);
    QCOMPARE(f->beginn()->wert().has_value(), !datenLeer);
}

void TestHomeMenues::tastenkuerzelUndTooltips()
{
    FensterUmgebung u;
    alleRoutenInstallieren();
    grundausstattung(u);
    AlleDiensteSeite* seite = home(u);
    QCoreApplication::processEvents();
    // With everything chosen the keyboard starts in "Dienstbeginn".
    QWidget* fokus = seite->formular()->beginn()->eingabe();
    // The key presses below are sent to the widget with the focus, so a wrong starting point would
    // make every later step fail for the wrong reason.
    QCOMPARE(QApplication::focusWidget(), fokus);

    QTest::keyClick(fokus, Qt::Key_F10);
    QVERIFY(seite->startMenue()->istOffen());
    // The focus is looked up again for each key, because opening a menu may move it away from the
    // field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!seite->startMenue()->istOffen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(seite->startMenue()->istOffen());
    // Pressed while the start menu is open: the end menu must open and the other one close, so
    // that both are never open together.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(seite->endMenue()->istOffen());
    QVERIFY(!seite->startMenue()->istOffen());
    seite->endMenue()->schliessen();

    // Pairs each shortcut with the route that must end up on top. The routes need the table from
    // alleRoutenInstallieren(), which supplies plain screens for those without a real one.
    const struct {
        QKeySequence taste;
        QString route;
    } wege[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_1), Route::benutzer},
        {QKeySequence(Qt::CTRL | Qt::Key_2), Route::gemeinde},
        {QKeySequence(Qt::CTRL | Qt::Key_3), Route::entgelttabelle},
        {QKeySequence(Qt::CTRL | Qt::Key_L), Route::alleDiensteListe},
        {QKeySequence(Qt::CTRL | Qt::Key_E), Route::excelExport},
        {QKeySequence(Qt::CTRL | Qt::Key_P), Route::pdfExport},
        {QKeySequence(Qt::Key_F1), Route::ueberMich},
    };
    for (const auto& weg : wege) {
        QTest::keySequence(QApplication::focusWidget(), weg.taste);
        QCOMPARE(u.navigator.oberste()->route(), weg.route);
        // Each round ends on the home page with the start menu closed, so every shortcut starts
        // from the same state.
        u.navigator.oberste()->schliessen();
        QCoreApplication::processEvents();
        seite->startMenue()->schliessen();
    }

    // The two times are all that the form still lacks after grundausstattung(). With them Ctrl+S
    // can save, and the number of services goes from 0 to 1.
    seite->formular()->beginn()->setWert(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    seite->formular()->ende()->setWert(QDateTime(QDate(2025, 3, 15), QTime(11, 0)));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(seite->anzahlDienste(), 1);

    QVERIFY(seite->formular()->speichern()->toolTip().contains(QStringLiteral("Strg+S")));
    QVERIFY(seite->formular()->anzahlButton()->toolTip().contains(QStringLiteral("Strg+L")));
    QVERIFY(seite->titelleiste()->startMenueButton()->toolTip().contains(QStringLiteral("F10")));
    QVERIFY(seite->titelleiste()->endMenueButton()->toolTip().contains(QStringLiteral("Alt+E")));
    QListWidget* liste = seite->endMenue()->liste();
    // Only the part with the shortcut is compared, so the rest of a tooltip may change freely. The
    // entry text must match exactly, since first() needs a hit.
    QVERIFY(liste->findItems(QStringLiteral("Export nach Excel"), Qt::MatchExactly)
                .first()
                ->toolTip()
                .contains(QStringLiteral("Strg+E")));
}

void TestHomeMenues::benutzerHinzufuegenOeffnetLeeresFormular()
{
    FensterUmgebung u;
    AlleDiensteSeite* seite = home(u);
    // What an earlier edit left in the globals must not reach the new form.
    bearbeiteBenutzerNr = 7;
    // The last item is used because the first one is the expected value after the reset; starting
    // with the first would prove nothing.
    bearbeitePruefung = abcdItems.last();
    seite->formular()->benutzerHinzufuegen()->click();
    auto* formular = qobject_cast<BenutzerAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    // The value -1 means that a new user is added. Any other id would make the form edit an
    // existing row.
    QCOMPARE(bearbeiteBenutzerNr, -1);
    QCOMPARE(bearbeitePruefung, abcdItems.first());
    QCOMPARE(formular->titel(), QStringLiteral("Benutzer hinzufügen"));
    // The fields are found by their object names, so renaming one in the form breaks this loop.
    // Each must be empty before the typing, which shows that no earlier user was loaded.
    for (const char* name : {"name", "vorname", "nachname"}) {
        FormularFeld* feld = formular->findChild<FormularFeld*>(QLatin1String(name));
        QVERIFY(feld->text().isEmpty());
        QTest::keyClicks(feld->eingabe(), QStringLiteral("Maxi"));
    }
    formular->findChild<QPushButton*>(QStringLiteral("speichernButton"))->click();

    // Waits, because the form may close only after the event loop has run. The page must be the
    // same one as before, now showing the new user.
    QTRY_COMPARE(u.navigator.oberste(), seite);
    QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM Benutzer")), 1);
    QVERIFY(gewaehlteBenutzerNr.has_value());
    // The button is only offered while there is no user, so it disappears with the first one.
    QVERIFY(!seite->formular()->benutzerHinzufuegen()->isVisibleTo(seite));
    QCOMPARE(seite->formular()->benutzerRahmen()->zaehler(), QStringLiteral("∑ 1 Benutzer"));
}

void TestHomeMenues::importFuelltLeereTabelle()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"));
    AlleDiensteSeite* seite = home(u);
    DiensteinsatzFormular* f = seite->formular();
    // A user and an employer exist but no pay rate, which is the state in which the setup row is
    // offered.
    QVERIFY(f->entgeltEinrichtung()->isVisibleTo(seite));

    f->entgeltEinrichtung()->importButton()->click();
    // The click imports the whole catalogue at once, and the form reloads without leaving the
    // page. The expected 29 must follow any change to the catalogue.
    QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM EntgeltTabelle")), 29);
    QCOMPARE(f->entgelt()->currentText(), QStringLiteral("B | Hauptgottesdienst ohne Abendmahl"));
    QCOMPARE(f->entgelt()->gewaehlteFarbe(), std::optional<QColor>(QColor(0xFF, 0x98, 0x00)));
    QCOMPARE(f->entgeltRahmen()->zaehler(), QStringLiteral("∑ 29 Pauschalvergütung"));
    QVERIFY(!f->entgeltEinrichtung()->isVisibleTo(seite));
    // With user, employer and pay rate chosen the page counts as ready, although no times have
    // been entered.
    QVERIFY(seite->bereit());
    QVERIFY(u.meldung().isEmpty());

    // The row stays away while any rate exists.
    u.db().execute(QStringLiteral("DELETE FROM EntgeltTabelle WHERE entgelt_id > 1"));
    // One rate is left after the delete. The page is built again, so the row's state comes from
    // the database and not from the import before.
    seite = home(u);
    QVERIFY(!seite->formular()->entgeltEinrichtung()->isVisibleTo(seite));
}

void TestHomeMenues::fehlgeschlagenerImportLaesstTabelleLeer()
{
    FensterUmgebung u;
    AlleDiensteSeite* seite = home(u);
    // The catalogue fails halfway, at its first rate of group D.
    u.db().execute(QStringLiteral("CREATE TRIGGER halb BEFORE INSERT ON EntgeltTabelle WHEN NEW.gruppe = 'D' "
                                  "BEGIN SELECT RAISE(ABORT, 'abgebrochen'); END"));
    // Rates of earlier groups have been inserted by the time the trigger aborts. The count of 0
    // below therefore shows that the import is all or nothing: a failure has to undo the rows
    // already written.
    seite->formular()->entgeltEinrichtung()->importButton()->click();

    QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM EntgeltTabelle")), 0);
    QTRY_VERIFY(
        u.meldung().startsWith(QStringLiteral("Der Import der Vergütungstabelle ist fehlgeschlagen.")));
    // The row stays on offer after a failure, so the import can be tried again.
    QVERIFY(seite->formular()->entgeltEinrichtung()->isVisibleTo(seite));
    QCOMPARE(seite->formular()->entgeltRahmen()->meldung(), QStringLiteral("Keine Vergütung definiert"));
}

void TestHomeMenues::zufuegenDannSpeichernGibtFrischeStartseite()
{
    // Checked first, because the test opens the real form and types into its fields; a plain
    // screen would not do.
    if (!RoutenRegister::finde(Route::entgeltHinzufuegen))
        QSKIP("the pay-rate form is not part of this build yet");
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"));
    QPointer<AlleDiensteSeite> seite = home(u);
    // An id left over from an earlier edit. The button has to set it back to -1, or the form would
    // open rate 3 for editing.
    bearbeiteEntgeltNr = 3;
    seite->formular()->entgeltEinrichtung()->zufuegenButton()->click();
    QCOMPARE(bearbeiteEntgeltNr, -1);
    Seite* formular = u.navigator.oberste();
    QCOMPARE(formular->route(), Route::entgeltHinzufuegen);

    // The fields are taken by their order in the form: group, name, value. The size check protects
    // the at() calls below, and moving a field means changing the indexes.
    const QList<FormularFeld*> felder = formular->findChildren<FormularFeld*>();
    QVERIFY(felder.size() >= 3);
    QTest::keyClicks(felder.at(0)->eingabe(), QStringLiteral("C"));
    QTest::keyClicks(felder.at(1)->eingabe(), QStringLiteral("Predigtgottesdienst"));
    QTest::keyClicks(felder.at(2)->eingabe(), QStringLiteral("2"));
    formular->findChild<QPushButton*>(QStringLiteral("speichernButton"))->click();

    // Saving must replace the home page and not just uncover it. The QPointer turns null once the
    // old page is deleted, which can take a turn of the event loop.
    QTRY_VERIFY(seite.isNull());
    auto* neu = qobject_cast<AlleDiensteSeite*>(u.navigator.oberste());
    QVERIFY(neu);
    // A depth of 1 shows that neither the form nor the old page is left beneath the new one.
    QCOMPARE(u.navigator.tiefe(), 1);
    QCOMPARE(neu->formular()->entgelt()->currentText(), QStringLiteral("C | Predigtgottesdienst"));
    QVERIFY(neu->bereit());
}

void TestHomeMenues::hinweisBlaseInVierTeilen()
{
    FensterUmgebung u;
    AlleDiensteSeite* seite = home(u);
    QCoreApplication::processEvents();
    EntgeltEinrichtung* zeile = seite->formular()->entgeltEinrichtung();
    zeile->infoButton()->click();
    HelpBubble* bubble = zeile->bubble();
    QVERIFY(bubble);
    QVERIFY(
        bubble->text().startsWith(QStringLiteral("Pauschalvergütungen\nEntweder einen selbstdefinierten")));
    QVERIFY(bubble->text().contains(QStringLiteral("A | Hauptgottesdienst mit Taufe, 3,0h\n..| .\n")));
    QVERIFY(bubble->text().endsWith(QStringLiteral("angelegt ist bzw besteht!😎")));
    // text() gives the bubble's plain words, while the label holds them as HTML with the colours
    // and fonts of the single parts. Both are checked, since a lost style would not show in the
    // plain text.
    const QString html = bubble->label()->text();
    QVERIFY(html.contains(QStringLiteral("#4CAF50")));
    QVERIFY(html.contains(QStringLiteral("font-family:'RobotoMono'; font-size:10pt; color:#2196F3")));
    // The bubble is closed here, so that it is not left open when the window is torn down.
    bubble->close();
}

// Supplies main() with a QApplication. The moc file has to be included after it, because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHomeMenues)
#include "test_home_menues.moc"
