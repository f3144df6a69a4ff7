#pragma once

#include "bausteine/message_bar.h"
#include "datenbank/database.h"
#include "fake_platform.h"
#include "shell/navigator.h"
#include "shell/seite.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// The one environment of the tests that touch the program's state: a real
// database file with the schema in a temporary documents folder, the platform
// doubles, the route table, and the shared globals as at program start.
class TestUmgebung {
public:
    TestUmgebung();

    FakePlatform platform;

    QString datenbankPfad() const { return platform.databasePath(); }
    Database db() const { return Database::open(platform.databasePath()); }

    // Seeders: one row each, as the program's own forms would write it, and
    // announced as their data units do; the id.
    qint64 benutzer(const QString& name, const QString& strasse = {}, const QString& ort = {},
                    bool standard = false);
    qint64 gemeinde(const QString& name, const QString& km = {}, const QString& bemerkung = {},
                    bool standard = false);
    qint64 entgelt(const QString& gruppe, const QString& artDesDienstes, double stundenFaktor,
                   bool standard = false);
    qint64 dienst(qint64 benutzerId, qint64 gemeindeId, qint64 entgeltId, const QDateTime& von,
                  const QDateTime& bis, const QString& km = {}, const QString& bemerkung = {});
    // anzahl one-hour services of the user at employer 1 and pay rate 1.
    void dienste(qint64 benutzerId, int anzahl);

    // The column "n" of the first row of a query.
    qint64 zahl(const QString& sql, const SqlValues& werte = {}) const;

    // The shared globals as the program starts with them.
    static void globaleZuruecksetzen();
};

// The real screen stack in a shown window, with the home screen at its bottom.
class FensterUmgebung : public TestUmgebung {
public:
    FensterUmgebung();

    Navigator navigator;

    template <typename T> T* oeffne(const QString& route) { return qobject_cast<T*>(navigator.push(route)); }
    QString meldung() const { return navigator.messageBar()->text(); }
};

// Answers the next modal dialog once it shows, after noting its title and text.
// Polls without blocking, so the dialog may open inside a later wait.
struct DialogAntwort {
    QString titel;
    QString text;
    bool gezeigt = false;

    // knopf: the objectName of the button to press, "escape", or "enter"
    // (on the widget with the keyboard).
    void beim(const QString& knopf);
    // Runs on the dialog first, before the answer: typing into it, say.
    std::function<void(QDialog*)> vorher;

    // Polls for the dialog; it goes with this answer, so a dialog that never
    // showed cannot leave it polling into a later test and writing here.
    std::unique_ptr<QTimer> abfrage;
};
