#pragma once

#include "app_global.h"

#include <QList>
#include <QString>

// What the home screen does when a screen it opened closes again: it reloads
// what that screen may have changed, and no more.
class APP_EXPORT HomeRueckkehr {
public:
    enum class Folge {
        BenutzerLaden,  // the users, the preselection and the count
        GemeindenLaden, // the employers, the preselection, kilometres and remark
        AllesLaden,     // _initDatabase
        NeueStartseite, // a fresh home screen in its place
        AnzahlLesen,    // the count of services
        Zeichnen,       // redraw only
        Nichts,
    };
    struct Eintrag {
        QString route;
        Folge folge;
    };

    static QList<Eintrag> tabelle();
};
