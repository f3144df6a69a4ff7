#pragma once

#include "app_global.h"

#include <QList>
#include <QString>

// A component that the program ships or links, with its licence.
struct APP_EXPORT Komponente {
    QString name;
    QString version;
    QString lizenz;
    QString text;
};

APP_EXPORT QList<Komponente> verwendeteKomponenten();
