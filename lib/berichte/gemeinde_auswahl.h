#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QList>
#include <optional>

// Employers ticked by their ids instead of by hand. The ticks follow the
// screen's employer list, so the reports keep its order whatever order the
// ids come in.
struct APP_EXPORT GemeindeAuswahl {
    QList<bool> haken;               // one per employer row, true = ticked
    std::optional<qint64> unbekannt; // the first id not among the rows

    static GemeindeAuswahl nachIds(const ResultRows& gemeinden, const QList<qint64>& ids);
};
