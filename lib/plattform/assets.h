#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>

// The files shipped inside the library ("assets/tavik.sql", "bilder/avatar.jpg" …).
class APP_EXPORT Assets {
public:
    // Qt resource path of an asset, for QPixmap, QFile and style sheets.
    static QString resourcePath(const QString& assetName);
    // The asset's bytes; throws Fehler (Fehlt, with the asset
    // name as detail) when it is missing.
    static QByteArray load(const QString& assetName);
    static QString loadText(const QString& assetName);
    // A real file with the asset's bytes, for libraries that only read from disk
    // (libharu's TrueType loader). Written once per process into a private folder.
    static QString fileOnDisk(const QString& assetName);
};
