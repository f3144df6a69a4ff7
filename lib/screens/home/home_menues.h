#pragma once

#include "app_global.h"

#include <QString>
#include <optional>

class QWidget;
class SeitenMenue;

// Builds the two side menus of the home screen. The entries carry fixed
// indexes, which the home screen keeps as the last choice of each menu.
class APP_EXPORT HomeMenues {
public:
    enum Start {
        PersoenlicheDaten = 0,
        Dienststellen = 1,
        Verguetungstabelle = 2,
        Einstellungen = 3,
        Modus = 4,
        Info = 5,
        Datensicherungen = 6,
        Jahresuebersicht = 7,
    };
    enum Ende {
        Hilfe = 0,
        ExcelExport = 1,
        PdfExport = 2,
    };

    // The start menu from the left edge: round picture, name and support address.
    static SeitenMenue* baueStartMenue(QWidget* parent);
    // The end menu from the right edge: small round picture, name and the
    // developer's second address.
    static SeitenMenue* baueEndMenue(QWidget* parent);

    static QString entwicklerName();

    // What an entry does: the route it opens; whether the menu closes first
    // ("Info" opens over the open menu); whether a user must be chosen first,
    // as for the two exports. Disabled entries do nothing.
    struct Ziel {
        QString route;
        bool schliesst = true;
        bool brauchtBenutzer = false;
    };
    static std::optional<Ziel> startZiel(int index);
    static std::optional<Ziel> endZiel(int index);

    // A key opens its menu, or closes it while it is open; the other menu
    // closes first, so that only one is ever open.
    static void umschalten(SeitenMenue* menue, SeitenMenue* anderes);
};
