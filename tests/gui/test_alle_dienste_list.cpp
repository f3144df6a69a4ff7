/*
 * Drives the service list through a window, keys and dialogs and compares it with the database;
 * the model, the filter and the date text are also tested without a window. fuelle() stores one
 * user with four services at positions 0 to 3 of Bestand::dienste, each later than the one before.
 * The list shows the newest first, so unfiltered row r holds position 3 - r, and the expected ids
 * are written as such positions. The chosen user travels in the global gewaehlteBenutzerNr, so a
 * window test fills the database before it opens the list.
 */
#include "bausteine/id_auswahl.h"
#include "daten/abrechnungs_daten.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/dienste/dienst_karten_delegate.h"
#include "screens/dienste/dienste_ansicht.h"
#include "screens/dienste/dienste_filter.h"
#include "screens/dienste/dienste_modell.h"
#include "screens/dienste/wo_datum_zeit.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMenu>

namespace {

// Local time, as QDateTime takes it when no zone is given. The card is expected to show the same
// hour again: am(2024, 4, 7, 18) appears as "So., 7. Apr. 2024 18:00".
QDateTime am(int jahr, int monat, int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
}

// A row of the list query, built by hand for the model alone.
DienstListenZeile zeile(qint64 id, const QString& gemeinde, const QString& gruppe = QStringLiteral("A"),
                        const QString& art = QStringLiteral("Hauptgottesdienst"))
{
    // Fields not set here keep their defaults. The remark is one of them; filter() fills it in
    // afterwards for a single row.
    DienstListenZeile z;
    z.benutzerId = 1;
    z.dienstId = id;
    z.datumVon = qint64(1705325400000); // 15.01.2024 14:30 in Berlin
    // 5 400 000 ms, an hour and a half, after the start: 16:00 on the same day.
    z.datumBis = qint64(1705330800000);
    z.nutzerName = QStringLiteral("Maxi");
    z.gemeindeName = gemeinde;
    z.entgeltId = 1;
    z.dienstart = art;
    z.gruppe = gruppe;
    return z;
}

// Gives the ids in row order, so comparing them checks the sorting as well as the selection. It
// works on the filter as on the source model, since both answer DienstIdRolle.
QList<qint64> gezeigteIds(const QAbstractItemModel* modell)
{
    QList<qint64> ids;
    for (int i = 0; i < modell->rowCount(); ++i)
        ids << modell->index(i, 0).data(DiensteModell::DienstIdRolle).toLongLong();
    return ids;
}

// Reads the model of the view, so the ids are those left after the search, not all those loaded.
QList<qint64> gezeigteIds(AlleDiensteList* seite)
{
    return gezeigteIds(seite->ansicht()->model());
}

// One user with services at three employers, in the order of their ids.
struct Bestand {
    // Database ids, 0 until fuelle() sets them.
    qint64 maxi = 0;
    qint64 kirche = 0;
    qint64 haus = 0;
    qint64 kapelle = 0;
    // Ids of the two pay rates: a is group A, "Hauptgottesdienst mit Abendmahl", and d is group D,
    // "Taufe bis 30 Min.".
    qint64 a = 0;
    qint64 d = 0;
    QList<qint64> dienste; // Kirche, Gemeindehaus, KIRCHE-Kapelle, Kirche, each later than the one before

    // As the list shows them: newest first.
    QList<qint64> gezeigt(std::initializer_list<int> positionen = {3, 2, 1, 0}) const
    {
        // The positions index dienste and are not sorted here, so the caller gives them in the
        // order of the list: {3, 2, 0} stands for what a search for "kirche" leaves. Only 0 to 3
        // have an entry.
        QList<qint64> ids;
        for (int i : positionen)
            ids << dienste[i];
        return ids;
    }
};

// The tests count on these details: three of the four services are at an employer with "kirche" in
// its name, in differing case; each service lies in a month of its own; positions 1 and 3 use rate
// d; and only position 0 has a remark. Changing one of them changes the expected ids below.
Bestand fuelle(TestUmgebung& u)
{
    Bestand b;
    b.maxi = u.benutzer(QStringLiteral("Maxi"));
    b.kirche = u.gemeinde(QStringLiteral("Kirche St. Marien"));
    b.haus = u.gemeinde(QStringLiteral("Gemeindehaus"));
    b.kapelle = u.gemeinde(QStringLiteral("KIRCHE Kapelle"));
    b.a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst mit Abendmahl"), 3.0);
    b.d = u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe bis 30 Min."), 1.5);
    b.dienste << u.dienst(b.maxi, b.kirche, b.a, am(2024, 1, 15, 14, 30), am(2024, 1, 15, 16),
                          QStringLiteral("12"), QStringLiteral("Orgel"))
              << u.dienst(b.maxi, b.haus, b.d, am(2024, 2, 1, 10), am(2024, 2, 1, 11))
              << u.dienst(b.maxi, b.kapelle, b.a, am(2024, 3, 3, 9), am(2024, 3, 3, 10))
              << u.dienst(b.maxi, b.kirche, b.d, am(2024, 4, 7, 18), am(2024, 4, 7, 19));
    // The list reads this selection when it opens, so it must be set before oeffne(). A test that
    // wants another user overwrites it after this call.
    gewaehlteBenutzerNr = b.maxi;
    return b;
}

// The action button of the message bar, or null where no child has that name; the caller checks it
// before the click.
QPushButton* meldungsAktion(FensterUmgebung& u)
{
    return u.navigator.messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row.
class TestAlleDiensteList : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The selections are globals and would
    // otherwise carry a user or service from one test into the next.
    void init() { TestUmgebung::globaleZuruecksetzen(); }

    void modellUndFilterBestehenDenTester();
    void filter_data();
    void filter();
    void datumstext_data();
    void datumstext();

    void benutzerOhneDienste();
    void kartenTitelUndSuche();
    void dienstOhneVerguetungFehlt();
    void loeschenEntferntGenauEineZeileUndBehaeltDenFilter();
    void abbruchLoeschtNichts();
    void rueckgaengigStelltDieZeileMitIhrerIdWiederHer();
    void loeschFehlerLaesstDieZeileStehen();
    void bearbeitenUndRueckkehrLadenNeu();
    void tastatur();
    void abgerechneteKartenTragenIhrenVermerk();
};

// Fills model and filter by hand, so a failure here lies in these two classes and not in the query
// or the screen.
void TestAlleDiensteList::modellUndFilterBestehenDenTester()
{
    DiensteModell modell;
    // The testers watch from here on, so the loads and searches below are also checked for
    // consistent signals and indexes; in QtTest mode a violation fails the test.
    QAbstractItemModelTester tester(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
    DiensteFilter filter;
    filter.setSourceModel(&modell);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Id 7 stands before 3 on purpose of the order check: the model keeps the order it is given,
    // so 7 is found in row 0 and 3 in row 1.
    modell.setzeZeilen({zeile(7, QStringLiteral("Kirche")),
                        zeile(3, QStringLiteral("Haus"), QStringLiteral("D"), QStringLiteral("Taufe"))});
    QCOMPARE(modell.rowCount(), 2);
    QCOMPARE(modell.nutzerName(), QStringLiteral("Maxi"));
    const QModelIndex zweite = modell.index(1, 0);
    QCOMPARE(zweite.data(DiensteModell::DienstIdRolle).toLongLong(), 3);
    // Group and kind of service joined by a space: "D" and "Taufe".
    QCOMPARE(zweite.data(DiensteModell::KartenTitelRolle).toString(), QStringLiteral("D Taufe"));
    QCOMPARE(zweite.data(DiensteModell::GemeindeRolle).toString(), QStringLiteral("Haus"));
    QCOMPARE(zweite.data(DiensteModell::VonTextRolle).toString(), QStringLiteral("Mo., 15. Jan. 2024 14:30"));
    QCOMPARE(zweite.data(DiensteModell::BisTextRolle).toString(), QStringLiteral("Mo., 15. Jan. 2024 16:00"));
    QCOMPARE(modell.zeileVon(7), 0);
    // An id that is not loaded gives -1, which is no valid row.
    QCOMPARE(modell.zeileVon(99), -1);

    filter.setSuchtext(QStringLiteral("haus"));
    QCOMPARE(gezeigteIds(&filter), (QList<qint64>{3}));
    // A reload with other names filters by the new names.
    modell.setzeZeilen({zeile(8, QStringLiteral("Rathaus")), zeile(9, QStringLiteral("Dom"))});
    // The search text "haus" stays in force across the reload: Rathaus contains it, Dom does not.
    QCOMPARE(gezeigteIds(&filter), (QList<qint64>{8}));
    // The user name comes with the rows, so a model without rows has none.
    modell.setzeZeilen({});
    QCOMPARE(filter.rowCount(), 0);
    QCOMPARE(modell.nutzerName(), QString());
}

// Search texts with the ids they must leave, in row order. The ids are those of the six rows that
// filter() loads.
void TestAlleDiensteList::filter_data()
{
    QTest::addColumn<QString>("suche");
    QTest::addColumn<QList<qint64>>("ids");
    // 1 Kirche St. Marien, 2 KIRCHE Nord, 3 Gemeindehaus, 4 Ärztehaus, 5 Kapelle Bärental, 6 İznik
    QTest::newRow("klein findet Kirche und KIRCHE") << QStringLiteral("kirche") << QList<qint64>{1, 2};
    QTest::newRow("gross findet dasselbe") << QStringLiteral("KIRCHE") << QList<qint64>{1, 2};
    QTest::newRow("Teilwort mitten im Namen") << QStringLiteral("haus") << QList<qint64>{3, 4};
    // Finds Ärztehaus and also the small ä inside Bärental, so case is ignored for umlauts too.
    QTest::newRow("Ä findet ä und Ä") << QStringLiteral("Ä") << QList<qint64>{4, 5};
    QTest::newRow("ä findet Ä") << QStringLiteral("ärz") << QList<qint64>{4};
    // Full mapping: İ lower-cases to i and a combining dot, which a plain i then finds.
    QTest::newRow("volle Kleinschreibung") << QStringLiteral("iznik") << QList<qint64>{};
    QTest::newRow("İ findet İ") << QStringLiteral("İZ") << QList<qint64>{6};
    // No employer here contains this word. It is found in "Hauptgottesdienst", the default kind
    // that zeile() gives all six rows.
    QTest::newRow("auch die Dienstart") << QStringLiteral("gottesdienst") << QList<qint64>{1, 2, 3, 4, 5, 6};
    // The text runs across the space in "Orgel stimmen", the remark that filter() gives to row 3
    // alone.
    QTest::newRow("auch die Bemerkung") << QStringLiteral("ORGEL st") << QList<qint64>{3};
    QTest::newRow("kein Treffer") << QStringLiteral("Dom") << QList<qint64>{};
    // An empty text is no condition, so nothing is hidden.
    QTest::newRow("leere Suche zeigt alle") << QString() << QList<qint64>{1, 2, 3, 4, 5, 6};
}

// Runs once per row of filter_data(), each time with a new model and filter.
void TestAlleDiensteList::filter()
{
    QFETCH(QString, suche);
    QFETCH(QList<qint64>, ids);
    DiensteModell modell;
    QList<DienstListenZeile> zeilen = {
        zeile(1, QStringLiteral("Kirche St. Marien")), zeile(2, QStringLiteral("KIRCHE Nord")),
        zeile(3, QStringLiteral("Gemeindehaus")),      zeile(4, QStringLiteral("Ärztehaus")),
        zeile(5, QStringLiteral("Kapelle Bärental")),  zeile(6, QStringLiteral("İznik"))};
    // Index 2 is the row with id 3, Gemeindehaus.
    zeilen[2].bemerkung = QStringLiteral("Orgel stimmen");
    modell.setzeZeilen(zeilen);
    DiensteFilter filter;
    filter.setSourceModel(&modell);
    // A text that matches no row goes first, so the search under test has to replace an earlier
    // result. For the empty text this means that hidden rows must come back.
    filter.setSuchtext(QStringLiteral("zuvor etwas anderes"));
    filter.setSuchtext(suche);
    QCOMPARE(gezeigteIds(&filter), ids);
}

// The expected texts are Berlin time, so they hold only where the conversion uses that zone.
void TestAlleDiensteList::datumstext_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // 13:30 UTC plus one hour.
    QTest::newRow("Winterzeit") << qint64(1705325400000) << QStringLiteral("Mo., 15. Jan. 2024 14:30");
    // 11:00 UTC plus two hours, as summer time applies.
    QTest::newRow("Sommerzeit") << qint64(1719831600000) << QStringLiteral("Mo., 1. Juli 2024 13:00");
    // Zero is a valid moment, midnight UTC, and must not be taken for a missing date.
    QTest::newRow("Beginn der Zählung") << qint64(0) << QStringLiteral("Do., 1. Jan. 1970 01:00");
    // A value beyond the range gives an empty text instead of a wrong date.
    QTest::newRow("zu gross") << std::numeric_limits<qint64>::max() << QString();
    QTest::newRow("zu klein") << std::numeric_limits<qint64>::min() << QString();
    // One millisecond more than 100 000 000 days of 86 400 000 ms each, so this row tests the edge
    // of the range where the two before it test the extremes of the type.
    QTest::newRow("gerade zu gross") << qint64(8'640'000'000'000'001LL) << QString();
}

void TestAlleDiensteList::datumstext()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(convertIntToWoDateTime(ms), text);
}

// Covers the two ways to an empty list: a user without services, and no user at all.
void TestAlleDiensteList::benutzerOhneDienste()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    // Replaces the user fuelle() chose. Maxi's four services are still stored and must not appear
    // for the new user.
    gewaehlteBenutzerNr = u.benutzer(QStringLiteral("Neu"));
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    // A failed QVERIFY leaves the function, so the lines below do not use a null pointer.
    QVERIFY(seite);
    QCOMPARE(seite->titel(), QString());
    QVERIFY(seite->zeigtNichtsGefunden());
    auto* text = seite->findChild<QLabel*>(QStringLiteral("nichtsGefunden"));
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Dienststell/Gemeinde nicht gefunden"));
    QVERIFY(!seite->ansicht()->isVisible());

    // No user chosen: the same.
    gewaehlteBenutzerNr.reset();
    // The selection is read on opening, so the route is opened again after the reset.
    seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QVERIFY(seite->zeigtNichtsGefunden());
    QCOMPARE(seite->titel(), QString());
}

// Follows one open list through several searches, so each step also checks that the one before
// left nothing behind.
void TestAlleDiensteList::kartenTitelUndSuche()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    // Another user's service stays out.
    u.dienst(u.benutzer(QStringLiteral("Andere")), b.kirche, b.a, am(2024, 5, 1, 9), am(2024, 5, 1, 10));
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    // The title is the user's name as long as at least one card is shown; a search without a match
    // empties it, as checked further down.
    QCOMPARE(seite->titel(), QStringLiteral("Maxi"));
    QVERIFY(seite->ansicht()->isVisible());
    QVERIFY(!seite->suchfeld()->text().size());
    // The label stays in view while typing: a label of its own, not a placeholder.
    auto* label = seite->findChild<QLabel*>(QStringLiteral("suchLabel"));
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Suche nach Dienststelle"));
    QCOMPARE(label->buddy(), seite->suchfeld());
    QCOMPARE(seite->suchfeld()->placeholderText(), QString());

    // Row 0 is position 3, the service of 7 April with rate d at Kirche St. Marien.
    const QModelIndex erste = seite->ansicht()->model()->index(0, 0);
    QCOMPARE(erste.data(DiensteModell::KartenTitelRolle).toString(), QStringLiteral("D Taufe bis 30 Min."));
    QCOMPARE(erste.data(DiensteModell::GemeindeRolle).toString(), QStringLiteral("Kirche St. Marien"));
    QCOMPARE(erste.data(DiensteModell::VonTextRolle).toString(), QStringLiteral("So., 7. Apr. 2024 18:00"));
    QCOMPARE(erste.data(DiensteModell::BisTextRolle).toString(), QStringLiteral("So., 7. Apr. 2024 19:00"));

    // Every month starts with its heading: here each service is a month of its own.
    const QAbstractItemModel* gezeigt = seite->ansicht()->model();
    QStringList monate;
    // The row number zeile hides the helper function of the same name inside this loop.
    for (int zeile = 0; zeile < gezeigt->rowCount(); ++zeile)
        if (DienstKartenDelegate::hatUeberschrift(gezeigt->index(zeile, 0)))
            monate << gezeigt->index(zeile, 0).data(DiensteModell::MonatTextRolle).toString();
    // Four services in four months give exactly four headings, in the order of the cards.
    QCOMPARE(monate, (QStringList{QStringLiteral("April 2024"), QStringLiteral("März 2024"),
                                  QStringLiteral("Februar 2024"), QStringLiteral("Januar 2024")}));

    // Typed key by key and without Return, so the list has to follow the text as it changes.
    QTest::keyClicks(seite->suchfeld(), QStringLiteral("kirche"));
    // Position 1, the Gemeindehaus, drops out; "KIRCHE Kapelle" stays in spite of its capitals.
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 2, 0}));
    QVERIFY(label->isVisible());
    QCOMPARE(seite->titel(), QStringLiteral("Maxi"));
    seite->suchfeld()->setText(QStringLiteral("Dom"));
    // Without a match the notice appears, the same one a user without services gets.
    QVERIFY(seite->zeigtNichtsGefunden());
    QCOMPARE(seite->titel(), QString());
    seite->suchfeld()->clear();
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    QCOMPARE(seite->titel(), QStringLiteral("Maxi"));
    QVERIFY(!seite->zeigtNichtsGefunden());
    // The remark and the kind of service are searched too.
    seite->suchfeld()->setText(QStringLiteral("orgel"));
    // Only position 0 has the remark "Orgel".
    QCOMPARE(gezeigteIds(seite), b.gezeigt({0}));
    seite->suchfeld()->setText(QStringLiteral("taufe"));
    // Positions 3 and 1 have rate d, "Taufe bis 30 Min."; no employer's name contains the word.
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 1}));
}

// Checks the note on cards whose services were put into a document: once for notes stored before
// the list opens, once for a note added while another screen covers it.
void TestAlleDiensteList::abgerechneteKartenTragenIhrenVermerk()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    const qint64 am5 = QDateTime(QDate(2027, 1, 5), QTime(9, 0)).toMSecsSinceEpoch();
    const qint64 am6 = QDateTime(QDate(2027, 1, 6), QTime(9, 0)).toMSecsSinceEpoch();
    AbrechnungsDaten abrechnung(u.datenbankPfad());
    // After these three calls position 3 has PDF and Excel on the same day, position 2 has PDF on
    // the 5th and Excel on the 6th, and positions 1 and 0 have nothing.
    abrechnung.vermerke(b.maxi, AbrechnungsArt::Pdf, am5, QStringLiteral("m.pdf"),
                        {b.dienste[3], b.dienste[2]});
    // 60 000 ms is one minute later, so another time but the same day.
    abrechnung.vermerke(b.maxi, AbrechnungsArt::Excel, am5 + 60000, QStringLiteral("a.xlsx"), {b.dienste[3]});
    abrechnung.vermerke(b.maxi, AbrechnungsArt::Excel, am6, QStringLiteral("a.xlsx"), {b.dienste[2]});
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    const QAbstractItemModel* gezeigt = seite->ansicht()->model();
    QStringList vermerke;
    for (int zeile = 0; zeile < gezeigt->rowCount(); ++zeile)
        vermerke << gezeigt->index(zeile, 0).data(DiensteModell::VermerkRolle).toString();
    // Rows 0 to 3 are positions 3 to 0. Documents of one day share one date with both kinds in
    // brackets, different days are listed one after the other, and a service without a document
    // has an empty note.
    QCOMPARE(vermerke,
             (QStringList{QStringLiteral("abgerechnet am 5. Januar 2027 (PDF, Excel)"),
                          QStringLiteral("abgerechnet am 5. Januar 2027 (PDF), 6. Januar 2027 (Excel)"),
                          QString(), QString()}));
    // A screen reader hears it with the card.
    QVERIFY(gezeigt->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(vermerke.first()));

    // A document written on another screen marks its cards once the list is back on top.
    u.navigator.push(Route::gemeinde);
    // Written through an object of its own while the list is covered, so the list can learn of it
    // only by loading again.
    AbrechnungsDaten(u.datenbankPfad())
        .vermerke(b.maxi, AbrechnungsArt::Pdf, am6, QStringLiteral("m.pdf"), {b.dienste[0]});
    u.navigator.oberste()->schliessen();
    // Row 3 is position 0. The macro retries for a while, so the reload need not be finished when
    // the upper screen closes.
    QTRY_COMPARE(gezeigt->index(3, 0).data(DiensteModell::VermerkRolle).toString(),
                 QStringLiteral("abgerechnet am 6. Januar 2027 (PDF)"));
}

// A service is listed only while both its pay rate and its employer exist.
void TestAlleDiensteList::dienstOhneVerguetungFehlt()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    // Takes the rate from positions 1 and 3; the next statement takes the employer from position
    // 2. Only position 0 keeps both.
    u.db().execute(QStringLiteral("DELETE FROM EntgeltTabelle WHERE entgelt_id = ?"), {b.d});
    u.db().execute(QStringLiteral("DELETE FROM Gemeinde WHERE gemeinde_id = ?"), {b.kapelle});
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QCOMPARE(gezeigteIds(seite), (QList<qint64>{b.dienste[0]}));
}

// Deletes with a search active, so the row in the filtered list has to lead to the right service
// in the database.
void TestAlleDiensteList::loeschenEntferntGenauEineZeileUndBehaeltDenFilter()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QTest::keyClicks(seite->suchfeld(), QStringLiteral("kirche"));
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 2, 0}));

    // The newest card, by the keyboard: Delete asks first.
    seite->ansicht()->setFocus();
    seite->ansicht()->setCurrentIndex(seite->ansicht()->model()->index(0, 0));
    // The answer is prepared before the key that brings up the dialog; here it is the delete
    // button.
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::keyClick(seite->ansicht(), Qt::Key_Delete);
    QTRY_VERIFY(antwort.gezeigt);
    QCOMPARE(antwort.titel, QStringLiteral("Soll der Diensteinsatz gelöscht werden?"));
    // The question names kind, times and employer, so asking about the wrong card would show here.
    QCOMPARE(antwort.text,
             QStringLiteral("Der Diensteinsatz\n„Taufe bis 30 Min.“\nvom So., 7. Apr. 2024 18:00\nbis "
                            "So., 7. Apr. 2024 19:00 in\nKirche St. Marien\nwird entfernt.\n\nEr lässt "
                            "sich gleich danach mit „Rückgängig“ oder Strg+Z wiederherstellen."));
    // Position 3 is gone and the search still hides position 1, which leaves 2 and 0.
    QTRY_COMPARE(gezeigteIds(seite), b.gezeigt({2, 0}));
    QCOMPARE(u.meldung(),
             QStringLiteral("Diensteintrag „Taufe bis 30 Min.“ von der Kirchengemeinde Kirche St. "
                            "Marien wurde gelöscht."));
    // Three of four are left, and the next check shows that the missing one is the selected
    // service. Either check alone would let a wrong deletion pass.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 3);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE dienste_id = ?"), {b.dienste[3]}),
             0);
    QCOMPARE(seite->suchfeld()->text(), QStringLiteral("kirche"));
    // The keyboard stands on the card now in its place.
    QCOMPARE(seite->ansicht()->currentIndex().row(), 0);
}

// Leaving the dialog by its button or by Escape must have the same result.
void TestAlleDiensteList::abbruchLoeschtNichts()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    for (const QString& knopf : {QStringLiteral("abbruchButton"), QStringLiteral("escape")}) {
        // Takes away the message of the first round, so that it is not mistaken for that of the
        // second.
        u.navigator.messageBar()->verbergen();
        DialogAntwort antwort;
        antwort.beim(knopf);
        // The argument is the row in the shown list, not a service id. The checks follow without
        // waiting, so the dialog must be answered by the time the call returns.
        seite->loesche(1);
        QVERIFY(antwort.gezeigt);
        QCOMPARE(u.meldung(), QStringLiteral("Abbruch"));
        QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 4);
        QCOMPARE(gezeigteIds(seite), b.gezeigt());
    }
}

// Deletes and restores twice, first with the button in the message, then with Ctrl+Z. The restored
// record must have its old id and values, not merely similar ones.
void TestAlleDiensteList::rueckgaengigStelltDieZeileMitIhrerIdWiederHer()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    // Ordered by id, so that the two reads before and after can be compared row by row.
    const QString alles = QStringLiteral(
        "SELECT dienste_id, benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, "
        "bemerkung FROM Dienste ORDER BY dienste_id");
    const ResultRows vorher = u.db().query(alles);
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);

    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    // Row 0 is position 3, the newest service.
    seite->loesche(0);
    QCOMPARE(gezeigteIds(seite), b.gezeigt({2, 1, 0}));
    QPushButton* aktion = meldungsAktion(u);
    QVERIFY(aktion && aktion->isVisible());
    QCOMPARE(aktion->text(), QStringLiteral("Rückgängig"));
    aktion->click();

    // The ids are the same as before, so the service came back under its own id and in its old
    // place.
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    const ResultRows nachher = u.db().query(alles);
    // Checked before the loop, which reads nachher at each index of vorher.
    QCOMPARE(nachher.size(), vorher.size());
    for (qsizetype i = 0; i < vorher.size(); ++i)
        for (const QString& spalte : vorher[i].columns())
            QCOMPARE(nachher[i][spalte], vorher[i][spalte]);
    QCOMPARE(seite->ansicht()->currentIndex().row(), 0);

    // Ctrl+Z does the same while the list is open, and the keyboard goes to
    // the card brought back; a second Ctrl+Z has nothing left to bring back.
    seite->ansicht()->setCurrentIndex(seite->ansicht()->model()->index(2, 0));
    DialogAntwort zweite;
    zweite.beim(QStringLiteral("loeschenButton"));
    // Row 2 is position 1, the Gemeindehaus.
    seite->loesche(2);
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 2, 0}));
    // The dialog had the keyboard; the window takes it back.
    u.navigator.activateWindow();
    // Focus and shortcuts depend on the active window; without this wait the keys below could find
    // no focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    seite->suchfeld()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), seite->suchfeld());
    // Sent to the window and not to a widget, so the focus decides who gets the key.
    QTest::keyClick(u.navigator.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // In the search field Ctrl+Z is the field's own undo.
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 2, 0}));
    seite->ansicht()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), seite->ansicht());
    QTest::keyClick(u.navigator.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    // Row 2 again, the card just restored, not merely whichever card was current after the
    // deletion.
    QCOMPARE(seite->ansicht()->currentIndex().data(DiensteModell::DienstIdRolle).toLongLong(), b.dienste[1]);
    QTRY_COMPARE(QApplication::focusWidget(), seite->ansicht());
    QTest::keyClick(u.navigator.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // Still four: the extra Ctrl+Z neither fails nor inserts the service a second time.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 4);
}

// When the database refuses the deletion, list and table must stay as they were.
void TestAlleDiensteList::loeschFehlerLaesstDieZeileStehen()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    // The trigger aborts each DELETE on Dienste, so the error arises only after the question has
    // been confirmed.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE DELETE ON Dienste "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    seite->loesche(1);
    // Only the start is compared, as further text may follow the first sentence.
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Der Diensteinsatz konnte nicht gelöscht werden.")));
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 4);
}

// Edits from the list, once by keyboard with a search active and once by double click, and checks
// what the list shows on return.
void TestAlleDiensteList::bearbeitenUndRueckkehrLadenNeu()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QTest::keyClicks(seite->suchfeld(), QStringLiteral("kirche"));
    seite->ansicht()->setFocus();
    // Moves from row 0 to row 1, which is position 2 in the filtered list {3, 2, 0}.
    QTest::keyClick(seite->ansicht(), Qt::Key_Down);
    QCOMPARE(seite->ansicht()->currentIndex().row(), 1);
    QTest::keyClick(seite->ansicht(), Qt::Key_Return);
    // The list hands the service to the edit screen through this global.
    QCOMPARE(bearbeiteDienstNr, std::optional<qint64>(b.dienste[2]));
    auto* edit = qobject_cast<DienstEditSeite*>(u.navigator.oberste());
    QVERIFY(edit);

    // Moved to the Gemeindehaus, the service no longer matches the search.
    auto* gemeinde = edit->findChild<IdAuswahl*>(QStringLiteral("gemeindeAuswahl"));
    gemeinde->waehleId(b.haus);
    // Saving also closes the edit screen, so the next line waits until the list is on top again.
    edit->_updateRecord();
    QTRY_COMPARE(u.navigator.oberste(), seite);
    QCOMPARE(u.meldung(), QStringLiteral("Dienst wurde geändert"));
    // The reload keeps the search text and applies it to the new values, so position 2 is now
    // hidden.
    QCOMPARE(seite->suchfeld()->text(), QStringLiteral("kirche"));
    QCOMPARE(gezeigteIds(seite), b.gezeigt({3, 0}));

    // Double click edits too; after a change the card shows the new values.
    seite->suchfeld()->clear();
    // Row 0 is position 3, now that the search is empty.
    const QRect karte = seite->ansicht()->visualRect(seite->ansicht()->model()->index(0, 0));
    QTest::mouseDClick(seite->ansicht()->viewport(), Qt::LeftButton, {}, karte.center() - QPoint(100, 0));
    // The first edit screen has been left, so the pointer is fetched anew from the navigator.
    edit = qobject_cast<DienstEditSeite*>(u.navigator.oberste());
    QVERIFY(edit);
    QCOMPARE(bearbeiteDienstNr, std::optional<qint64>(b.dienste[3]));
    // Changes the rate from d to a, so the title must change from "D Taufe bis 30 Min." to the
    // text below.
    edit->findChild<IdAuswahl*>(QStringLiteral("entgeltAuswahl"))->waehleId(b.a);
    edit->_updateRecord();
    QTRY_COMPARE(u.navigator.oberste(), seite);
    QCOMPARE(seite->ansicht()->model()->index(0, 0).data(DiensteModell::KartenTitelRolle).toString(),
             QStringLiteral("A Hauptgottesdienst mit Abendmahl"));
    QCOMPARE(seite->ansicht()->currentIndex().row(), 0);
}

// Uses the list by keyboard alone: card menu, search field and the way out.
void TestAlleDiensteList::tastatur()
{
    FensterUmgebung u;
    Bestand b = fuelle(u);
    auto* seite = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    // The list has the focus on opening and its first card is current, so keys work without a
    // click.
    QTRY_COMPARE(QApplication::focusWidget(), seite->ansicht());
    QCOMPARE(seite->ansicht()->currentIndex().row(), 0);

    // Shift+F10 and the context-menu key open the card's menu, once.
    for (const auto& [taste, mod] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QTest::keyClick(u.navigator.windowHandle(), taste, mod);
        QMenu* menue = nullptr;
        // The assignment is part of the condition, so each retry looks the menu up again and menue
        // ends up pointing to the visible one.
        QTRY_VERIFY((menue = seite->findChild<QMenu*>(QStringLiteral("kartenMenue"))) && menue->isVisible());
        QStringList texte;
        for (QAction* a : menue->actions())
            texte << a->text();
        // In a menu entry, the part after the tab is shown in the shortcut column.
        QCOMPARE(texte, (QStringList{QStringLiteral("Diensteinsatz bearbeiten"),
                                     QStringLiteral("Als neuen Diensteinsatz übernehmen\tStrg+D"),
                                     QStringLiteral("Diensteinsatz löschen ...")}));
        QCOMPARE(seite->findChildren<QMenu*>(QStringLiteral("kartenMenue")).size(), 1);
        menue->close();
        // Waits until the closed menu is gone from the object tree; otherwise the next count could
        // include it.
        QTRY_VERIFY(!seite->findChild<QMenu*>(QStringLiteral("kartenMenue")));
    }
    // A context-menu event after the key opens no second menu.
    QTest::keyClick(seite->ansicht(), Qt::Key_Menu);
    // Built by hand with the reason Keyboard and sent while the menu from the key press is due or
    // already open; the count must stay at one.
    QContextMenuEvent nachDerTaste(QContextMenuEvent::Keyboard, QPoint(10, 10), QPoint(10, 10));
    QApplication::sendEvent(seite->ansicht(), &nachDerTaste);
    QTRY_COMPARE(seite->findChildren<QMenu*>(QStringLiteral("kartenMenue")).size(), 1);
    seite->findChild<QMenu*>(QStringLiteral("kartenMenue"))->close();
    QTRY_VERIFY(!seite->findChild<QMenu*>(QStringLiteral("kartenMenue")));

    // The menu's first entry opens the edit screen.
    seite->erzeugeMenue(1)->actions().first()->trigger();
    QTRY_VERIFY(qobject_cast<DienstEditSeite*>(u.navigator.oberste()));
    QCOMPARE(bearbeiteDienstNr, std::optional<qint64>(b.dienste[2]));
    // Goes back without saving, so the list must show the same four services afterwards.
    u.navigator.oberste()->zurueck();
    QTRY_COMPARE(u.navigator.oberste(), seite);

    // Ctrl+F goes to the search; Escape first empties it, then leaves.
    seite->ansicht()->setFocus();
    QTest::keyClick(seite->ansicht(), Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), seite->suchfeld());
    QTest::keyClicks(seite->suchfeld(), QStringLiteral("haus"));
    QCOMPARE(gezeigteIds(seite), (QList<qint64>{b.dienste[1]}));
    // With text in the field, Escape only clears it; the screen stays and all cards return.
    QTest::keyClick(seite->suchfeld(), Qt::Key_Escape);
    QCOMPARE(seite->suchfeld()->text(), QString());
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(gezeigteIds(seite), b.gezeigt());
    // Down goes back into the list.
    QTest::keyClick(seite->suchfeld(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), seite->ansicht());
    QTest::keyClick(seite->ansicht(), Qt::Key_F, Qt::ControlModifier);
    // The field is empty this time, so the same key leaves the screen. Afterwards seite is only
    // compared as an address and not used.
    QTest::keyClick(seite->suchfeld(), Qt::Key_Escape);
    QTRY_VERIFY(u.navigator.oberste() != seite);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAlleDiensteList)
#include "test_alle_dienste_list.moc"
