#pragma once

#include "app_global.h"
#include "shell/seite.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The About screen: name, version, icon, legal notice, who made it and how to
// write to them; the licence page lists the components we ship.
class APP_EXPORT UeberMichSeite : public Seite {
    Q_OBJECT
public:
    explicit UeberMichSeite(QWidget* parent = nullptr);

    // Opens a new message to the developer and the support address in the mail program.
    void launchEmail();
    // Empty when the build names no developer's address.
    static QUrl feedbackMailUrl();
    // The name of the system the program runs on, as the mail names it:
    // "macOS", "Windows", "Linux", or the system's own name for any other.
    static QString betriebssystem();
    // key=value pairs joined by "&", each percent-encoded the RFC 3986 way
    // (a blank becomes %20, a line break %0A).
    static QString encodeQueryParameters(const QList<QPair<QString, QString>>& parameters);

    void zeigeLizenzen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class QLabel* m_icon;
};
