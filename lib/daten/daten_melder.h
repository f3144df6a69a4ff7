#pragma once

#include "app_global.h"

#include <QFlags>
#include <QObject>
#include <optional>

// The kinds of data a write may change, as the notifier announces them.
enum class Datenart {
    Benutzer = 0x1,
    Gemeinden = 0x2,
    Entgelte = 0x4,
    Dienste = 0x8,
};
Q_DECLARE_FLAGS(Datenarten, Datenart)
Q_DECLARE_OPERATORS_FOR_FLAGS(Datenarten)

// Announces every change to the data, once the write has committed: the data
// unit that wrote calls it, a failed or rolled-back write announces nothing.
// Screens that show such data listen, so no caller needs a table of what the
// screen it opened may have changed.
class APP_EXPORT DatenMelder : public QObject {
    Q_OBJECT
public:
    // The one notifier of the process, as there is one database file.
    static DatenMelder& instanz();

    // benutzerNr only for the services: whose they were; none when the
    // services of any user may have changed.
    void melde(Datenart art, std::optional<qint64> benutzerNr = std::nullopt);
    // Every kind at once: the whole file was replaced (a backup put back).
    void allesGeaendert();

signals:
    void benutzerGeaendert();
    void gemeindenGeaendert();
    void entgelteGeaendert();
    // benutzerNr: the user whose services changed; none: any user's.
    void diensteGeaendert(std::optional<qint64> benutzerNr);

private:
    DatenMelder() = default;
};
