/*
 * Builds the surroundings for tests of the user screens: a schema in a database file, a shown
 * Navigator window, and helpers that insert rows, read single numbers and open screens. The
 * helpers open a connection of their own for each call, so what they write reaches a screen
 * through the file and only when it loads. DialogAntwort works beside them: it is armed first and
 * then answers the dialog from inside the event loop.
 */
#pragma once

#include "bausteine/message_bar.h"
#include "datenbank/database.h"
#include "fake_platform.h"
#include "shell/navigator.h"
#include "shell/seite.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

// A real database file in a temporary documents folder and the real screen
// stack in a window, with the home screen at its bottom.
struct BenutzerUmgebung {
    // Declared before the navigator, so it is built first and destroyed last.
    FakePlatform platform;
    Navigator navigator;

    BenutzerUmgebung()
    {
        // The tables have to exist before the first push opens the home screen.
        platform.createSchema();
        navigator.resize(900, 700);
        navigator.push(QStringLiteral("/"));
        navigator.show();
        navigator.activateWindow();
        if (!QTest::qWaitForWindowActive(&navigator))
            qWarning("the test window did not become active: keyboard focus checks will fail");
    }

    Database db() const { return Database::open(platform.databasePath()); }

    qint64 benutzer(const QString& name, const QString& strasse = {}, const QString& ort = {})
    {
        Database d = db();
        d.execute(QStringLiteral("INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, "
                                 "organist, pruefung, telefon, email, bemerkung, sonstiges) VALUES (?, ?, ?, "
                                 "?, ?, 0, 0, ?, '', '', '', '')"),
                  {name, QStringLiteral("Vor ") + name, QStringLiteral("Nach ") + name, strasse, ort,
                   QStringLiteral("C-Prüfung")});
        // The id has to come from the connection that did the insert; a new one from db() would
        // not know it.
        return d.lastInsertId();
    }

    void dienste(qint64 benutzerId, int anzahl)
    {
        Database d = db();
        for (int i = 0; i < anzahl; ++i)
            d.execute(QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, "
                                     "datum_bis, stundenGenau, km, bemerkung) VALUES (?, 1, 1, 0, 3600000, "
                                     "3600000, '', '')"),
                      {benutzerId});
    }

    qint64 zahl(const QString& sql, const SqlValues& werte = {})
    {
        // The SQL must name its result n, as in "SELECT COUNT(*) AS n"; only the first row is
        // read.
        return db().query(sql, werte).value(0).value(QStringLiteral("n")).toInt();
    }

    template <typename T> T* oeffne(const QString& route) { return qobject_cast<T*>(navigator.push(route)); }

    QString meldung() const { return navigator.messageBar()->text(); }
};

// Answers the next modal dialog once it shows, after noting its title and text.
// Polls without blocking, so the dialog may open inside a later wait.
struct DialogAntwort {
    QString titel;
    QString text;
    bool gezeigt = false;

    // The object has to live until the dialog is answered, because the timer's callback writes
    // into it.
    void beim(const QString& knopf)
    {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, knopf, timer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before answering, or a further tick during the click could answer the next
            // dialog as well.
            timer->stop();
            timer->deleteLater();
            // Title and text are copied before the answer, which may close and destroy the dialog.
            gezeigt = true;
            titel = dialog->findChild<QLabel*>(QStringLiteral("dialogTitel"))->text();
            text = dialog->findChild<QLabel*>(QStringLiteral("dialogInhalt"))->text();
            if (knopf == QLatin1String("escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>(knopf)->click();
        });
        timer->start();
    }
};
