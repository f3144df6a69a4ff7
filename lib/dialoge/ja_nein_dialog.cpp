#include "dialoge/ja_nein_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

bool loeschenJaNeinDialog(QWidget* context, const QString& title, const QString& content)
{
    QDialog dialog(context);
    dialog.setObjectName(QStringLiteral("loeschenJaNeinDialog"));
    dialog.setWindowTitle(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    dialog.setModal(true);

    auto* titel = new QLabel(title, &dialog);
    titel->setObjectName(QStringLiteral("dialogTitel"));
    titel->setTextFormat(Qt::PlainText);
    QFont font = titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    titel->setFont(font);

    auto* inhalt = new QLabel(content, &dialog);
    inhalt->setObjectName(QStringLiteral("dialogInhalt"));
    inhalt->setTextFormat(Qt::PlainText);
    inhalt->setWordWrap(true);

    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), &dialog);
    abbruch->setObjectName(QStringLiteral("abbruchButton"));
    auto* loeschen = new QPushButton(QStringLiteral("Löschen"), &dialog);
    loeschen->setObjectName(QStringLiteral("loeschenButton"));
    // Neither answer is the default: Enter must not delete by accident.
    for (QPushButton* knopf : {abbruch, loeschen}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
    }
    QObject::connect(abbruch, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(loeschen, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(loeschen);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(titel);
    layout->addWidget(inhalt);
    layout->addLayout(knoepfe);
    dialog.setMinimumWidth(380);
    abbruch->setFocus();

    return dialog.exec() == QDialog::Accepted;
}
