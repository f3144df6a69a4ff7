#pragma once

#include "app_global.h"
#include "daten/bericht_gemeinde.h"

#include <QList>
#include <optional>

// Employers ticked by their ids instead of by hand. The ticks follow the
// screen's employer list, so the reports keep its order whatever order the
// ids come in.
struct APP_EXPORT GemeindeAuswahl {
    QList<bool> haken;               // one per employer, true = ticked
    std::optional<qint64> unbekannt; // the first id not among the employers

    static GemeindeAuswahl nachIds(const QList<BerichtGemeinde>& gemeinden, const QList<qint64>& ids);
};
