#pragma once

#include "app_global.h"
#include "shell/seite.h"

#include <QList>
#include <QPair>
#include <QString>

// The About screen: name, version, icon, legal notice, developer and the
// feedback mail; the licence page lists what we ship.
class APP_EXPORT UeberMichSeite : public Seite {
    Q_OBJECT
public:
    explicit UeberMichSeite(QWidget* parent = nullptr);

    void launchEmail();
    static QString encodeQueryParameters(const QList<QPair<QString, QString>>& parameters);
};
