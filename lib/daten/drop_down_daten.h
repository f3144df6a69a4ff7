#pragma once

#include "app_global.h"
#include "daten/drop_down_benutzer.h"
#include "daten/drop_down_entgelte.h"
#include "daten/drop_down_gemeinde.h"

#include <QList>

// The items of the three drop-downs of the entry form and the edit screen,
// one per row, in the order the database returns them.
class APP_EXPORT DropDownDaten {
public:
    explicit DropDownDaten(const QString& pfad);

    QList<DropDownBenutzer> benutzer();
    QList<DropDownGemeinde> gemeinden();
    QList<DropDownEntgelte> entgelte();

private:
    QString m_pfad;
};
