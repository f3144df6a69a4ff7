#pragma once

#include "app_global.h"

#include <QList>
#include <QString>

class QWidget;

// The answers of a question dialog: the safe one first, then the one that
// throws something away, which is shown in red.
struct APP_EXPORT FrageKnoepfe {
    QString abbruch;
    QString abbruchName;
    QString ausfuehren;
    QString ausfuehrenName;
    // Enter answers with the safe one (it is never the other one).
    bool abbruchAufEnter = false;

    // "Abbrechen", also on Enter, beside the answer that goes on all the
    // same ("Trotzdem speichern"): before something unusual is stored.
    static FrageKnoepfe trotzdem(const QString& ausfuehren)
    {
        return {QStringLiteral("Abbrechen"), QStringLiteral("abbruchButton"), ausfuehren,
                QStringLiteral("trotzdemButton"), true};
    }
};

// A modal question with a title that wraps, a text and two answers, neither of
// them the default. True only when the user chose the second answer; the first
// one, Escape or closing the dialog any other way give false.
APP_EXPORT bool frageDialog(QWidget* context, const QString& objektName, const QString& title,
                            const QString& content, const FrageKnoepfe& knoepfe);

// One answer of auswahlDialog; a destructive one is shown in red.
struct APP_EXPORT Antwort {
    QString text;
    QString name;
    bool destruktiv = false;
};

// A modal question with its answers side by side in the order given, the
// safe ones first. The index of the answer chosen; -1 for Escape or closing
// the dialog. Enter gives the answer at vorgabe (-1: none, Enter does
// nothing); the focus starts on the first.
APP_EXPORT int auswahlDialog(QWidget* context, const QString& objektName, const QString& title,
                             const QString& content, const QList<Antwort>& antworten, int vorgabe = -1);

// Red for a button whose action cannot be undone, with a text colour that
// reads on it, in the light and the dark theme.
APP_EXPORT void alsDestruktivFaerben(QWidget* knopf);
