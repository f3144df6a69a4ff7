#pragma once

#include "app_global.h"

#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

// The keys of the home screen. Each is listed in README.md's table and named
// in the tool-tip of the control it stands for.
class APP_EXPORT HomeKuerzel {
public:
    enum class Aufgabe {
        Speichern,
        SpeichernUndWiederholen,
        StartMenue,   // open or close
        EndMenue,     // open or close
        Dienste,      // the recorded services
        StartEintrag, // the start menu's entry eintrag
        EndEintrag,   // the end menu's entry eintrag
    };
    struct Eintrag {
        QKeySequence taste;
        Aufgabe aufgabe;
        int eintrag = -1;
    };

    static QList<Eintrag> tabelle();
    // Puts every key of the table on the screen: it works wherever on the
    // screen the keyboard is, and nowhere else.
    static void einrichten(QWidget* seite, const std::function<void(const Eintrag&)>& aktion);
};
