/*
 * Runs a small modal question with two buttons and reduces its outcome to one bool. The buttons
 * end the dialog through accept() or reject(), and exec() hands that result back to the caller.
 */
#include "dialoge/aenderungen_verwerfen_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

bool aenderungenVerwerfenDialog(QWidget* parent)
{
    // Lives on the stack until exec() has returned; the labels and buttons are its children and go
    // with it.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("aenderungenVerwerfenDialog"));
    dialog.setWindowTitle(QStringLiteral("Änderungen verwerfen?"));
    dialog.setModal(true);

    auto* titel = new QLabel(QStringLiteral("Änderungen verwerfen?"), &dialog);
    titel->setObjectName(QStringLiteral("dialogTitel"));
    QFont font = titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    titel->setFont(font);

    auto* weiter = new QPushButton(QStringLiteral("Weiter bearbeiten"), &dialog);
    weiter->setObjectName(QStringLiteral("weiterBearbeitenButton"));
    auto* verwerfen = new QPushButton(QStringLiteral("Verwerfen"), &dialog);
    verwerfen->setObjectName(QStringLiteral("verwerfenButton"));
    // Enter keeps the changes: losing them takes a deliberate choice.
    verwerfen->setAutoDefault(false);
    // Enter still reaches this button after Tab has moved the focus to the other one, whose
    // autoDefault is off.
    weiter->setDefault(true);
    QObject::connect(weiter, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(verwerfen, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(verwerfen);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(titel);
    layout->addLayout(knoepfe);
    dialog.setMinimumWidth(340);
    // Space presses the focused button, so it keeps the changes too.
    weiter->setFocus();

    return dialog.exec() == QDialog::Accepted;
}
