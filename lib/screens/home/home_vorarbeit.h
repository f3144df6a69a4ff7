#pragma once

#include "app_global.h"

#include <QImage>
#include <QString>
#include <future>
#include <memory>
#include <optional>

// What the home screen reads before it can paint: the count of the
// preselected user's services (it walks every service of that user) and the
// wide banner picture. Both run in other threads. Start-up starts them as
// soon as its check has passed the file, so that they run while the screen's
// thread hears of it and builds the screen; a home screen built while the
// returned handle lives takes them over, any other starts its own.
class APP_EXPORT HomeVorarbeit {
public:
    struct Zaehlung {
        std::optional<qint64> benutzerNr;
        qint64 anzahl = 0;
    };

    [[nodiscard]] static std::shared_ptr<void> starten(const QString& datenbank);
    static std::future<Zaehlung> zaehlung(const QString& datenbank);
    static std::future<QImage> banner();
};
