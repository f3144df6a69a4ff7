#include "alle_dienste_seite.h"

#include "shell/my_app.h"
#include "shell/route_namen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AlleDiensteSeite::AlleDiensteSeite(QWidget* parent)
    : Seite(parent)
{
    setObjectName(QStringLiteral("alleDiensteSeite"));
    setTitel(QStringLiteral("Diensteinsätze erfassen"));

    auto* info = new QPushButton(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("infoButton"));
    info->setAccessibleName(QStringLiteral("Info"));
    connect(info, &QPushButton::clicked, this, [this] { oeffneRoute(Route::ueberMich); });

    auto* benutzer = new QPushButton(QStringLiteral("Benutzer verwalten"), this);
    benutzer->setObjectName(QStringLiteral("benutzerButton"));
    benutzer->setAccessibleName(QStringLiteral("Benutzer verwalten"));
    connect(benutzer, &QPushButton::clicked, this, [this] { oeffneRoute(Route::benutzer); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(info, 0, Qt::AlignLeft);
    layout->addWidget(benutzer, 0, Qt::AlignLeft);
    layout->addStretch();
}
