#include "dialoge/frage_dialog.h"

#include "bausteine/zugang.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int dialogBreite = 420;
} // namespace

void alsDestruktivFaerben(QWidget* knopf)
{
    QPalette p = knopf->palette();
    const bool dunkel = p.color(QPalette::Window).lightness() < 128;
    // Fusion lightens a button colour by about a sixth; white on the red as
    // drawn still keeps 5:1 and more.
    const QColor rot = dunkel ? QColor(0xa51d1d) : QColor(0x9c1f18);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Button, rot);
        p.setColor(gruppe, QPalette::ButtonText, Qt::white);
    }
    knopf->setPalette(p);
}

bool frageDialog(QWidget* context, const QString& objektName, const QString& title, const QString& content,
                 const FrageKnoepfe& knoepfe)
{
    // Outlives its answer while a reader catches up with it.
    auto* dialog = new QDialog(context);
    dialog->setObjectName(objektName);
    dialog->setWindowTitle(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    dialog->setModal(true);

    auto* titel = new QLabel(title, dialog);
    titel->setObjectName(QStringLiteral("dialogTitel"));
    titel->setTextFormat(Qt::PlainText);
    // A long name in the title wraps instead of being cut.
    titel->setWordWrap(true);
    QFont font = titel->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    titel->setFont(font);

    auto* inhalt = new QLabel(content, dialog);
    inhalt->setObjectName(QStringLiteral("dialogInhalt"));
    inhalt->setTextFormat(Qt::PlainText);
    inhalt->setWordWrap(true);
    inhalt->setVisible(!content.isEmpty());

    auto* abbruch = new QPushButton(knoepfe.abbruch, dialog);
    abbruch->setObjectName(knoepfe.abbruchName);
    auto* ausfuehren = new QPushButton(knoepfe.ausfuehren, dialog);
    ausfuehren->setObjectName(knoepfe.ausfuehrenName);
    alsDestruktivFaerben(ausfuehren);
    // The answer that throws something away is never the default: Enter must
    // not do that by accident.
    for (QPushButton* knopf : {abbruch, ausfuehren}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
        knopf->setMinimumHeight(32);
    }
    abbruch->setDefault(knoepfe.abbruchAufEnter);
    QObject::connect(abbruch, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ausfuehren, &QPushButton::clicked, dialog, &QDialog::accept);

    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(abbruch);
    zeile->addWidget(ausfuehren);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(titel);
    layout->addWidget(inhalt);
    layout->addLayout(zeile);
    // A fixed width lets the labels wrap; the height follows their lines.
    dialog->setFixedWidth(dialogBreite);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    abbruch->setFocus();

    const bool ja = dialog->exec() == QDialog::Accepted;
    dialog->hide();
    Zugang::entfernenWennGehoert(dialog);
    return ja;
}
