#pragma once

#include "screens/home/alle_dienste_seite.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"

#include <QAccessible>

// How the tests of what a screen reader meets set up a database and reach
// into the screens: one user, employer, pay rate and service, the home
// screen fresh on them, and the interface a reader reads of a widget.

struct ZugangsBestand {
    qint64 anna = 0;
    qint64 marien = 0;
    qint64 trauung = 0;
    qint64 dienst = 0;
};

inline ZugangsBestand fuelleFuerZugang(FensterUmgebung& u)
{
    ZugangsBestand b;
    b.anna =
        u.benutzer(QStringLiteral("Anna Berg"), QStringLiteral("Lindenweg 3"), QStringLiteral("Tavik"), true);
    b.marien = u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), {}, true);
    b.trauung = u.entgelt(QStringLiteral("D"), QStringLiteral("Trauung mehr als 45 Min."), 2.25, true);
    b.dienst = u.dienst(b.anna, b.marien, b.trauung, QDateTime(QDate(2025, 3, 15), QTime(10, 0)),
                        QDateTime(QDate(2025, 3, 15), QTime(11, 0)));
    return b;
}

// The home screen is built when the window opens; a fresh one reads what the
// test put into the database.
inline AlleDiensteSeite* frischeHome(FensterUmgebung& u)
{
    auto* seite = qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
    QCoreApplication::processEvents();
    // The former one goes now, so that a search by name finds only this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seite;
}

inline QAccessibleInterface* zugang(QObject* objekt)
{
    return objekt ? QAccessible::queryAccessibleInterface(objekt) : nullptr;
}

// A widget by its path of object names below start ("dienstbeginn/waehlen").
inline QWidget* findeUnter(QWidget* start, const QString& pfad)
{
    QWidget* w = start;
    for (const QString& teil : pfad.split(QLatin1Char('/')))
        w = w ? w->findChild<QWidget*>(teil) : nullptr;
    return w;
}
