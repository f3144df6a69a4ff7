#include "screens/ueber_mich/ueber_mich_seite.h"

#include <QLabel>
#include <QVBoxLayout>

UeberMichSeite::UeberMichSeite(QWidget* parent) : Seite(parent)
{
    setObjectName(QStringLiteral("ueberMichSeite"));
    setTitel(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tavik-Dienste"), this));
}

void UeberMichSeite::launchEmail() {}

QString UeberMichSeite::encodeQueryParameters(const QList<QPair<QString, QString>>&) { return {}; }
