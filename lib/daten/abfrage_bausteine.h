#pragma once

#include "app_global.h"

#include <QString>

// The statement texts several units share. They are declared again by
// vars_und_consts.h, where the screens look for them.
APP_EXPORT extern const QString prepareInsertEntgelte;

APP_EXPORT QString holeBenutzerMitNr(qint64 nr);
APP_EXPORT QString holeGemeindeMitNr(qint64 nr);
APP_EXPORT QString holeEntgeltMitNr(qint64 nr);
