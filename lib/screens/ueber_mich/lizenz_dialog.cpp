/*
 * Shows the used components in a list beside the read-only licence text of the selected one. The
 * components are fetched once, while the dialog is built, and the row number alone links an entry
 * to its text, so the list must not be sorted or filtered on its own.
 */
#include "screens/ueber_mich/lizenz_dialog.h"

#include "screens/ueber_mich/lizenzen.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LizenzDialog::LizenzDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("lizenzDialog"));
    setWindowTitle(QStringLiteral("Lizenzen"));
    resize(820, 560);

    auto* liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("komponentenListe"));
    liste->setAccessibleName(QStringLiteral("Verwendete Komponenten"));
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("lizenzText"));
    text->setAccessibleName(QStringLiteral("Lizenztext"));
    text->setReadOnly(true);

    const QList<Komponente> komponenten = verwendeteKomponenten();
    for (const Komponente& k : komponenten) {
        // Without a version the line is the bare name, with no trailing space.
        const QString zeile = k.version.isEmpty() ? k.name : k.name + QStringLiteral(" ") + k.version;
        auto* eintrag = new QListWidgetItem(zeile + QLatin1Char('\n') + k.lizenz, liste);
        eintrag->setToolTip(k.lizenz);
    }
    // The lambda keeps its own copy of the components, since the local list ends with the
    // constructor. Row -1 means no selection and leaves the last text standing.
    connect(liste, &QListWidget::currentRowChanged, this, [text, komponenten](int zeile) {
        if (zeile >= 0 && zeile < komponenten.size())
            text->setPlainText(komponenten.at(zeile).text);
    });
    // Only after the connect, or the first licence text would not appear on opening.
    liste->setCurrentRow(0);
    // Long component names wrap onto a further line instead of being cut.
    liste->setWordWrap(true);
    liste->setTextElideMode(Qt::ElideNone);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setSpacing(2);
    liste->setFixedWidth(300);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The Close button has the reject role, so its click arrives as rejected.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* zeilen = new QHBoxLayout;
    zeilen->addWidget(liste);
    zeilen->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zeilen, 1);
    layout->addWidget(knoepfe);
}
