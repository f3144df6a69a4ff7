#pragma once

#include "app_global.h"

#include <QString>
#include <QStringList>

// Who made this copy of the program and how its users reach them. Every
// field is a build setting and may be empty: whatever needs an empty field
// (the feedback mail, a menu's address line, the forms' footer, the link to
// the exam information) is left out rather than filled with an address that
// nobody reads.
struct APP_EXPORT Kontakt {
    QString vorname;
    QString nachname;
    QString email;        // the developer's; the About screen's mail link
    QString supportEmail; // the start menu's address, copy of the feedback mail
    QString zweiteEmail;  // the end menu's address
    QString pruefungsInfoUrl;

    // "Vorname Nachname"; empty when the build names nobody.
    QString entwicklerName() const;
    // What a side menu's header names: the developer, else the program.
    QString menueKopfName() const;
    // "© 2026 Vorname Nachname" under every form; empty without a name.
    QString fusszeile() const;
    // The feedback mail needs the developer's address; the support address
    // only goes along.
    bool hatFeedback() const { return !email.isEmpty(); }

    // The settings this build was made with.
    static Kontakt ausBuild();
    // The settings in use: those of the build, unless set otherwise (the
    // tests and the screenshot tool show builds with and without them).
    static const Kontakt& aktuell();
    static void setzeAktuell(const Kontakt& kontakt);
};
