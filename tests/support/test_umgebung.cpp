/*
 * Builds the state a test starts from, fills it with rows and answers the dialogs it raises. The
 * base environment creates the tables, installs the routes and resets the globals; the window
 * variant then shows the navigator on the home screen. Seeders write straight to the database by
 * SQL and then announce the change through DatenMelder, so listeners hear of rows that no form
 * saved. The dialog helper works from a timer and must be armed before the code that opens the
 * dialog.
 */
#include "test_umgebung.h"

#include "daten/daten_melder.h"
#include "screens/export/export_seite.h"
#include "screens/routen_tabelle.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

TestUmgebung::TestUmgebung()
{
    platform.createSchema();
    RoutenTabelle::installieren();
    globaleZuruecksetzen();
}

void TestUmgebung::globaleZuruecksetzen()
{
    // These globals outlive a test's environment, so without the reset a selection made in one
    // test would leak into the next.
    gewaehlteBenutzerNr.reset();
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
    bearbeiteGemeindeNr = -1;
    bearbeiteEntgeltNr = -1;
    bearbeiteDienstNr.reset();
    uebernommenerDienst.reset();
    letzteSerie.reset();
    ExportSeite::vergesseZeitraum();
}

qint64 TestUmgebung::benutzer(const QString& name, const QString& strasse, const QString& ort, bool standard)
{
    Database d = db();
    // The other name columns derive from name: "Anna" is stored with "Vor Anna" and "Nach Anna",
    // so a test can tell which column a screen shows.
    d.execute(
        QStringLiteral("INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, organist, "
                       "pruefung, telefon, email, bemerkung, sonstiges, benutzer_default) VALUES (?, ?, ?, "
                       "?, ?, 0, 0, ?, '', '', '', '', ?)"),
        {name, QStringLiteral("Vor ") + name, QStringLiteral("Nach ") + name, strasse, ort,
         QStringLiteral("C-Prüfung"), standard ? 1 : 0});
    DatenMelder::instanz().melde(Datenart::Benutzer);
    return d.lastInsertId();
}

qint64 TestUmgebung::gemeinde(const QString& name, const QString& km, const QString& bemerkung, bool standard)
{
    Database d = db();
    d.execute(
        QStringLiteral("INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigals, "
                       "vereinbarung, bemerkung, sonstiges, gemeindedefault) VALUES (?, ?, ?, ?, '', '', "
                       "'', '', '', ?, '', ?)"),
        {name, QStringLiteral("Kirchplatz 1"), QStringLiteral("12345 ") + name, km, bemerkung,
         standard ? 1 : 0});
    DatenMelder::instanz().melde(Datenart::Gemeinden);
    return d.lastInsertId();
}

qint64 TestUmgebung::entgelt(const QString& gruppe, const QString& artDesDienstes, double stundenFaktor,
                             bool standard)
{
    Database d = db();
    d.execute(
        QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                       "VALUES (?, ?, ?, ?)"),
        {gruppe, artDesDienstes, stundenFaktor, standard ? 1 : 0});
    DatenMelder::instanz().melde(Datenart::Entgelte);
    return d.lastInsertId();
}

qint64 TestUmgebung::dienst(qint64 benutzerId, qint64 gemeindeId, qint64 entgeltId, const QDateTime& von,
                            const QDateTime& bis, const QString& km, const QString& bemerkung)
{
    Database d = db();
    const qint64 a = von.toMSecsSinceEpoch();
    const qint64 b = bis.toMSecsSinceEpoch();
    // The duration is derived from the two times in milliseconds: 10:00 to 11:00 stores 3600000.
    // Nothing checks the order, so an end before the start gives a negative one.
    d.execute(
        QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {benutzerId, gemeindeId, entgeltId, a, b, b - a, km, bemerkung});
    DatenMelder::instanz().melde(Datenart::Dienste, benutzerId);
    return d.lastInsertId();
}

void TestUmgebung::dienste(qint64 benutzerId, int anzahl)
{
    Database d = db();
    for (int i = 0; i < anzahl; ++i)
        d.execute(QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, "
                                 "datum_bis, stundenGenau, km, bemerkung) VALUES (?, 1, 1, 0, 3600000, "
                                 "3600000, '', '')"),
                  {benutzerId});
    // One announcement covers the whole batch, and it goes out even when anzahl is 0.
    DatenMelder::instanz().melde(Datenart::Dienste, benutzerId);
}

qint64 TestUmgebung::zahl(const QString& sql, const SqlValues& werte) const
{
    // The query must name its column, as in "SELECT COUNT(*) AS n".
    return db().query(sql, werte).value(0).value(QStringLiteral("n")).toInt();
}

FensterUmgebung::FensterUmgebung()
{
    // The base constructor has already run, so tables and routes exist before the home screen is
    // pushed.
    navigator.resize(900, 700);
    navigator.push(Route::home);
    navigator.show();
    navigator.activateWindow();
    if (!QTest::qWaitForWindowActive(&navigator))
        qWarning("the test window did not become active: keyboard focus checks will fail");
}

void DialogAntwort::beim(const QString& knopf)
{
    // Replacing the timer deletes the previous one, so a second call cancels an answer still
    // pending.
    abfrage = std::make_unique<QTimer>();
    QTimer* timer = abfrage.get();
    timer->setInterval(10);
    // The lambda writes into this object, which must therefore stay at its address while the timer
    // runs.
    QObject::connect(timer, &QTimer::timeout, timer, [this, knopf, timer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before answering, because the answer may open another dialog or run an event
        // loop, and a further tick would answer again.
        timer->stop();
        gezeigt = true;
        if (auto* t = dialog->findChild<QLabel*>(QStringLiteral("dialogTitel")))
            titel = t->text();
        if (auto* t = dialog->findChild<QLabel*>(QStringLiteral("dialogInhalt")))
            text = t->text();
        if (vorher)
            vorher(dialog);
        // The two key words are tested before object names. An unknown name only warns: the dialog
        // stays open and polling has ended.
        if (knopf == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (knopf == QLatin1String("enter"))
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        else if (auto* b = dialog->findChild<QPushButton*>(knopf))
            b->click();
        else
            qWarning("the dialog has no button %s", qPrintable(knopf));
    });
    timer->start();
}
