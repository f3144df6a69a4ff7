#include "dialoge/frage_dialog.h"

#include "bausteine/zugang.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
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

int auswahlDialog(QWidget* context, const QString& objektName, const QString& title, const QString& content,
                  const QList<Antwort>& antworten, int vorgabe)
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

    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    QList<QPushButton*> knoepfe;
    for (int i = 0; i < antworten.size(); ++i) {
        auto* knopf = new QPushButton(antworten[i].text, dialog);
        knopf->setObjectName(antworten[i].name);
        if (antworten[i].destruktiv)
            alsDestruktivFaerben(knopf);
        // Only the answer named as the default takes Enter: a destructive
        // one must not be chosen by accident.
        knopf->setAutoDefault(false);
        knopf->setDefault(i == vorgabe);
        knopf->setMinimumHeight(32);
        QObject::connect(knopf, &QPushButton::clicked, dialog,
                         [dialog, i] { dialog->done(QDialog::Accepted + i); });
        zeile->addWidget(knopf);
        knoepfe.append(knopf);
    }

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(titel);
    layout->addWidget(inhalt);
    layout->addLayout(zeile);
    // A fixed width lets the labels wrap; the height follows their lines.
    dialog->setFixedWidth(dialogBreite);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    if (!knoepfe.isEmpty())
        knoepfe.first()->setFocus();

    // Should its screen go while it asks, the dialog goes with it: no answer.
    const QPointer<QDialog> offen(dialog);
    const int ergebnis = dialog->exec();
    if (!offen)
        return -1;
    dialog->hide();
    Zugang::entfernenWennGehoert(dialog);
    return ergebnis >= QDialog::Accepted && ergebnis < QDialog::Accepted + antworten.size()
               ? ergebnis - QDialog::Accepted
               : -1;
}

bool frageDialog(QWidget* context, const QString& objektName, const QString& title, const QString& content,
                 const FrageKnoepfe& knoepfe)
{
    return auswahlDialog(context, objektName, title, content,
                         {{knoepfe.abbruch, knoepfe.abbruchName, false},
                          {knoepfe.ausfuehren, knoepfe.ausfuehrenName, true}},
                         knoepfe.abbruchAufEnter ? 0 : -1) == 1;
}
