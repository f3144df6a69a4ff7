#include "bausteine/datum_zeit_feld.h"
#include "bausteine/fehler_text.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/stufen_angebot.h"
#include "daten/entgelt_daten.h"
#include "dialoge/serien_dialog.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/dienste/dienste_ansicht.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

// Recording what repeats without typing it again: a stored service taken
// over a week later, a weekly series, pay rates found by any word.

namespace {

QDateTime am(int jahr, int monat, int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
}

// One user, two parishes with their own km and remark, the standard pay rates.
struct Bestand {
    qint64 anna = 0;
    qint64 marien = 0;
    qint64 petri = 0;
    qint64 predigt = 0; // "C | Predigtgottesdienst"
};

Bestand fuelle(TestUmgebung& u)
{
    Bestand b;
    b.anna = u.benutzer(QStringLiteral("Anna"));
    b.marien = u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"), true);
    b.petri = u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("18"));
    EntgeltDaten(u.datenbankPfad()).addEntgelltList();
    b.predigt = u.zahl(QStringLiteral("SELECT entgelt_id AS n FROM EntgeltTabelle WHERE artDesDienstes = "
                                      "'Predigtgottesdienst'"));
    return b;
}

AlleDiensteSeite* frisch(FensterUmgebung& u)
{
    auto* seite = qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
    QCoreApplication::processEvents();
    return seite;
}

QList<qint64> beginne(FensterUmgebung& u)
{
    QList<qint64> beginn;
    for (const ResultRow& zeile :
         u.db().query(QStringLiteral("SELECT datum_von FROM Dienste ORDER BY datum_von")))
        beginn << zeile.value(QStringLiteral("datum_von")).toInt();
    return beginn;
}

QPushButton* meldungsAktion(FensterUmgebung& u)
{
    return u.navigator.messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
}

// Types into a field as the user would: what is there is replaced.
void tippe(QWidget* feld, const QString& text)
{
    feld->setFocus();
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        zeile->selectAll();
    QTest::keyClicks(feld, text);
}

} // namespace

class TestSchnellErfassen : public QObject {
    Q_OBJECT

private slots:
    void init() { TestUmgebung::globaleZuruecksetzen(); }

    void karteEineWocheSpaeterUebernehmen();
    void ausDerBearbeitungUebernehmen();
    void serieMitSchonErfasstemUndRueckgaengig();
    void serienEndeWirdGeprueft_data();
    void serienEndeWirdGeprueft();
    void verguetungNachWoertern_data();
    void verguetungNachWoertern();
    void dauerStufeWirdAngeboten();
};

// Ctrl+D on a card, Enter: the same service a week later, with the same
// employer, pay rate, km and remark.
void TestSchnellErfassen::karteEineWocheSpaeterUebernehmen()
{
    FensterUmgebung u;
    const Bestand b = fuelle(u);
    u.dienst(b.anna, b.petri, b.predigt, am(2024, 3, 3, 10), am(2024, 3, 3, 11, 30), QStringLiteral("21,5"),
             QStringLiteral("mit Posaunen"));
    AlleDiensteSeite* home = frisch(u);
    DiensteinsatzFormular* f = home->formular();
    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_L, Qt::ControlModifier);
    auto* liste = qobject_cast<AlleDiensteList*>(u.navigator.oberste());
    QVERIFY(liste);
    QTRY_COMPARE(QApplication::focusWidget(), liste->ansicht());

    QTest::keyClick(liste->ansicht(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(u.navigator.oberste(), home);
    QCOMPARE(home->gewaehlteGemeindeNr(), std::optional<qint64>(b.petri));
    QCOMPARE(home->gewaehlteEntgeltNr(), std::optional<qint64>(b.predigt));
    QCOMPARE(f->km()->text(), QStringLiteral("21,5"));
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("mit Posaunen"));
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(am(2024, 3, 10, 10)));
    QCOMPARE(f->ende()->wert(), std::optional<QDateTime>(am(2024, 3, 10, 11, 30)));
    QTRY_COMPARE(QApplication::focusWidget(), f->beginn()->eingabe());
    QCOMPARE(f->beginn()->eingabe()->selectedText(), f->beginn()->eingabe()->text());

    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_Return);
    QCOMPARE(u.meldung(), QStringLiteral("Diensteinsatz wurde gespeichert"));
    QCOMPARE(beginne(u), (QList<qint64>{am(2024, 3, 3, 10).toMSecsSinceEpoch(),
                                        am(2024, 3, 10, 10).toMSecsSinceEpoch()}));
    const ResultRow neu =
        u.db().query(QStringLiteral("SELECT * FROM Dienste ORDER BY dienste_id DESC LIMIT 1")).value(0);
    QCOMPARE(neu.value(QStringLiteral("gemeinde_id")).toInt(), b.petri);
    QCOMPARE(neu.value(QStringLiteral("entgelt_id")).toInt(), b.predigt);
    QCOMPARE(neu.value(QStringLiteral("stundenGenau")).toInt(), 5400000);
    QCOMPARE(neu.value(QStringLiteral("km")).toText(), QStringLiteral("21,5"));
    QCOMPARE(neu.value(QStringLiteral("bemerkung")).toText(), QStringLiteral("mit Posaunen"));

    // From the card's menu the same; taken over twice, the twin is asked about.
    liste = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    QMenu* menue = liste->erzeugeMenue(1); // newest first: the one of 3 March
    QAction* uebernehmen = menue->findChild<QAction*>(QStringLiteral("uebernehmenAktion"));
    QVERIFY(uebernehmen);
    uebernehmen->trigger();
    menue->deleteLater();
    QTRY_COMPARE(u.navigator.oberste(), home);
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(am(2024, 3, 10, 10)));
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("abbruchButton"));
    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_Return);
    QVERIFY(antwort.gezeigt);
    QCOMPARE(beginne(u).size(), 2);
}

// The edit screen hands over what it shows, a week later, and writes nothing.
void TestSchnellErfassen::ausDerBearbeitungUebernehmen()
{
    FensterUmgebung u;
    const Bestand b = fuelle(u);
    const qint64 id = u.dienst(b.anna, b.marien, b.predigt, am(2024, 10, 23, 19), am(2024, 10, 23, 21));
    AlleDiensteSeite* home = frisch(u);
    gewaehlteBenutzerNr = b.anna;
    u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    bearbeiteDienstNr = id;
    auto* bearbeiten = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    auto* bemerkung = bearbeiten->findChild<FormularFeld*>(QStringLiteral("bemerkung"));
    bemerkung->setText(QStringLiteral("Chorprobe"));

    QTest::keyClick(bemerkung->eingabe(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(u.navigator.oberste(), home);
    QCOMPARE(u.navigator.tiefe(), 1);
    DiensteinsatzFormular* f = home->formular();
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Chorprobe"));
    // A week on, across the end of summer time, at the same local times.
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(am(2024, 10, 30, 19)));
    QCOMPARE(f->ende()->wert(), std::optional<QDateTime>(am(2024, 10, 30, 21)));
    QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM Dienste WHERE bemerkung = ''")), 1);
    QCOMPARE(beginne(u).size(), 1);
}

// 3 to 31 March weekly, 17 March recorded already: four new services in
// one go, the message says so, and one Ctrl+Z in the list takes them back.
void TestSchnellErfassen::serieMitSchonErfasstemUndRueckgaengig()
{
    FensterUmgebung u;
    const Bestand b = fuelle(u);
    AlleDiensteSeite* home = frisch(u);
    DiensteinsatzFormular* f = home->formular();
    QVERIFY(f->wiederholen()->toolTip().endsWith(QStringLiteral("(Strg+Umschalt+S)")));
    const qint64 erfasst = u.dienst(b.anna, b.marien, home->gewaehlteEntgeltNr().value(), am(2024, 3, 17, 10),
                                    am(2024, 3, 17, 11, 30));
    f->beginn()->setWert(am(2024, 3, 3, 10));
    f->ende()->setWert(am(2024, 3, 3, 11, 30));

    DialogAntwort antwort;
    antwort.vorher = [](QDialog* dialog) {
        auto* feld = dialog->findChild<FormattedLineEdit*>(QStringLiteral("serienEnde"));
        // Proposed: the end of the month, selected, so that typing replaces it.
        QCOMPARE(feld->text(), QStringLiteral("31.03.2024"));
        QCOMPARE(feld->selectedText(), feld->text());
        // The dialog's own: the system may activate it a moment later.
        QCOMPARE(dialog->focusWidget(), feld);
        QTest::keyClicks(feld, QStringLiteral("31032024"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("serienVorschau"))->text(),
                 QStringLiteral("5 Diensteinsätze, der letzte am So., 31. März 2024, 10:00."));
    };
    antwort.beim(QStringLiteral("enter"));
    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(antwort.gezeigt);

    QList<qint64> erwartet;
    for (int tag : {3, 10, 17, 24, 31})
        erwartet << am(2024, 3, tag, 10).toMSecsSinceEpoch();
    QCOMPARE(beginne(u), erwartet);
    QCOMPARE(u.zahl(QStringLiteral("SELECT count(*) AS n FROM Dienste WHERE stundenGenau = 5400000")), 5);
    QCOMPARE(u.meldung(), QStringLiteral("4 Diensteinsätze gespeichert (1 schon erfasst, übersprungen)."));
    QCOMPARE(meldungsAktion(u)->text(), QStringLiteral("Rückgängig"));
    QCOMPARE(home->anzahlDienste(), 5);
    // The keyboard is back where the next service is typed, once the window
    // is active again (the window manager's part, offscreen the test's).
    u.navigator.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), f->beginn()->eingabe());

    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_L, Qt::ControlModifier);
    auto* liste = qobject_cast<AlleDiensteList*>(u.navigator.oberste());
    QVERIFY(liste);
    QTest::keyClick(liste->ansicht(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(beginne(u), QList<qint64>{am(2024, 3, 17, 10).toMSecsSinceEpoch()});
    QCOMPARE(u.zahl(QStringLiteral("SELECT dienste_id AS n FROM Dienste")), erfasst);
    QCOMPARE(u.meldung(), QStringLiteral("Die 4 Diensteinsätze der Serie wurden entfernt."));
    QCOMPARE(liste->ansicht()->model()->rowCount(), 1);
    // Taken back once: another Ctrl+Z has nothing left to do.
    QTest::keyClick(liste->ansicht(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(beginne(u).size(), 1);

    // The message's "Rückgängig" on the home screen does the same.
    liste->zurueck();
    antwort = {};
    antwort.vorher = [](QDialog* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("alleZweiWochen"))->click();
        tippe(dialog->findChild<FormattedLineEdit*>(QStringLiteral("serienEnde")),
              QStringLiteral("31032024"));
    };
    antwort.beim(QStringLiteral("speichernButton"));
    f->wiederholen()->click();
    // Every other week: 3, 17 (recorded) and 31 March.
    QCOMPARE(u.meldung(), QStringLiteral("2 Diensteinsätze gespeichert (1 schon erfasst, übersprungen)."));
    QCOMPARE(beginne(u), (QList<qint64>{erwartet[0], erwartet[2], erwartet[4]}));
    QCOMPARE(home->anzahlDienste(), 3);
    meldungsAktion(u)->click();
    QCOMPARE(beginne(u).size(), 1);
    QCOMPARE(home->anzahlDienste(), 1);
}

void TestSchnellErfassen::serienEndeWirdGeprueft_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("vor dem Beginn") << "02032024"
                                    << "Das letzte Datum liegt vor dem Dienstbeginn (03.03.2024).";
    QTest::newRow("mehr als ein Jahr") << "04032025"
                                       << "Eine Serie reicht höchstens ein Jahr weit, bis 03.03.2025.";
    QTest::newRow("kein Datum") << "310220"
                                << "Bitte das letzte Datum als tt.mm.jjjj eingeben.";
    QTest::newRow("genau ein Jahr") << "03032025"
                                    << "";
}

// A day the series cannot reach is refused under the field; the dialog stays.
void TestSchnellErfassen::serienEndeWirdGeprueft()
{
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    FensterUmgebung u;
    Dienst erster;
    erster.datumVon = am(2024, 3, 3, 10).toMSecsSinceEpoch();
    erster.datumBis = am(2024, 3, 3, 11, 30).toMSecsSinceEpoch();
    SerienDialog dialog(erster, &u.navigator);
    dialog.show();
    tippe(dialog.datumFeld(), getippt);
    QTest::keyClick(dialog.datumFeld(), Qt::Key_Return);
    QCOMPARE(dialog.fehler()->text(), meldung);
    QCOMPARE(dialog.fehler()->isVisible(), !meldung.isEmpty());
    QCOMPARE(dialog.isVisible(), !meldung.isEmpty());
    QCOMPARE(dialog.result(), meldung.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (meldung.isEmpty())
        QCOMPARE(dialog.wahl().letzter, QDate(2025, 3, 3));
}

void TestSchnellErfassen::verguetungNachWoertern_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Startseite") << Route::home;
    QTest::newRow("Bearbeiten") << Route::dienstBearbeiten;
}

// "beerd 45" and Enter choose "D | Beerdigung mehr als 45 Min." on both forms.
void TestSchnellErfassen::verguetungNachWoertern()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    const Bestand b = fuelle(u);
    bearbeiteDienstNr = u.dienst(b.anna, b.marien, b.predigt, am(2024, 3, 3, 10), am(2024, 3, 3, 11));
    Seite* seite = route == Route::home ? frisch(u) : u.oeffne<Seite>(route);
    auto* entgelt = seite->findChild<IdAuswahl*>(QStringLiteral("entgeltAuswahl"));
    entgelt->setFocus();
    QTest::keyClicks(entgelt, QStringLiteral("beerd 45"));
    QCOMPARE(entgelt->trefferAnzahl(), 1);
    // Escape leaves the screen open and the rate as it was.
    QTest::keyClick(entgelt, Qt::Key_Escape);
    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(entgelt->currentText() != QStringLiteral("D | Beerdigung mehr als 45 Min."));
    QTest::keyClicks(entgelt, QStringLiteral("beerd 45"));
    QTest::keyClick(entgelt, Qt::Key_Return);
    QCOMPARE(entgelt->currentText(), QStringLiteral("D | Beerdigung mehr als 45 Min."));
    QCOMPARE(u.navigator.oberste(), seite);
    if (auto* home = qobject_cast<AlleDiensteSeite*>(seite))
        QCOMPARE(home->gewaehlteEntgeltNr(), entgelt->gewaehlteId());
    // A space in a parish's name is typed, not a list opened.
    auto* gemeinde = seite->findChild<IdAuswahl*>(QStringLiteral("gemeindeAuswahl"));
    gemeinde->setFocus();
    QTest::keyClicks(gemeinde, QStringLiteral("St. P"));
    QTest::keyClick(gemeinde, Qt::Key_Return);
    QCOMPARE(gemeinde->gewaehlteId(), std::optional<qint64>(b.petri));
}

// A 50-minute wedding typed with "D | Trauung bis 30 Min.": the right tier
// is offered under the drop-down, and taken only by its button (Alt+Ü).
void TestSchnellErfassen::dauerStufeWirdAngeboten()
{
    FensterUmgebung u;
    const Bestand b = fuelle(u);
    const auto id = [&u](const char* art) {
        return u.zahl(QStringLiteral("SELECT entgelt_id AS n FROM EntgeltTabelle WHERE artDesDienstes = ?"),
                      {QString::fromUtf8(art)});
    };
    AlleDiensteSeite* home = frisch(u);
    DiensteinsatzFormular* f = home->formular();
    StufenAngebot* angebot = f->stufenAngebot();
    QVERIFY(f->entgelt()->waehleIdAlsNutzer(id("Trauung bis 30 Min.")));
    QVERIFY(!angebot->isVisible());
    tippe(f->beginn()->eingabe(), QStringLiteral("150620241000"));
    QTest::keyClick(f->beginn()->eingabe(), Qt::Key_Tab);
    tippe(f->ende()->eingabe(), QStringLiteral("1050"));
    QVERIFY(angebot->isVisible());
    QCOMPARE(angebot->text()->text(),
             QStringLiteral("Dauer 50 Min.: „D | Trauung mehr als 45 Min.“ übernehmen?"));
    QVERIFY(angebot->knopf()->toolTip().endsWith(QStringLiteral("(Alt+Ü)")));
    // Nothing changes by itself: stored without the button, the chosen rate is stored.
    QCOMPARE(home->gewaehlteEntgeltNr(), std::optional<qint64>(id("Trauung bis 30 Min.")));
    QVERIFY(home->speichern());
    QCOMPARE(u.zahl(QStringLiteral("SELECT entgelt_id AS n FROM Dienste")), id("Trauung bis 30 Min."));

    // Alt+Ü takes it; the keyboard stays where it was, the offer goes.
    f->ende()->eingabe()->setFocus();
    QTest::keyClick(f->ende()->eingabe(), Qt::Key_Udiaeresis, Qt::AltModifier);
    // The button shows itself pressed first, as a mnemonic does.
    QTRY_COMPARE(home->gewaehlteEntgeltNr(), std::optional<qint64>(id("Trauung mehr als 45 Min.")));
    QCOMPARE(f->entgelt()->currentText(), QStringLiteral("D | Trauung mehr als 45 Min."));
    QVERIFY(!angebot->isVisible());
    QCOMPARE(QApplication::focusWidget(), f->ende()->eingabe());
    // A longer service asks again.
    tippe(f->ende()->eingabe(), QStringLiteral("1105"));
    QCOMPARE(angebot->text()->text(),
             QStringLiteral("Dauer 65 Min.: „D | Trauung mehr als 60 Min.“ übernehmen?"));

    // The edit screen offers it for a stored service at once.
    bearbeiteDienstNr = u.zahl(QStringLiteral("SELECT dienste_id AS n FROM Dienste"));
    auto* bearbeiten = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    auto* angebotBeimBearbeiten = bearbeiten->findChild<StufenAngebot*>();
    QVERIFY(angebotBeimBearbeiten->isVisible());
    angebotBeimBearbeiten->knopf()->click();
    QCOMPARE(bearbeiten->findChild<IdAuswahl*>(QStringLiteral("entgeltAuswahl"))->currentText(),
             QStringLiteral("D | Trauung mehr als 45 Min."));
    QVERIFY(bearbeiten->hatAenderungen());
    Q_UNUSED(b);
}

QTEST_MAIN(TestSchnellErfassen)
#include "test_schnell_erfassen.moc"
