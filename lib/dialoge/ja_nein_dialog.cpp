/*
 * Puts the deletion question through frageDialog; abbruchAufEnter is left out and stays false, so
 * neither answer is the default button.
 */
#include "dialoge/ja_nein_dialog.h"

#include "dialoge/frage_dialog.h"

bool loeschenJaNeinDialog(QWidget* context, const QString& title, const QString& content)
{
    return frageDialog(context, QStringLiteral("loeschenJaNeinDialog"), title, content,
                       {QStringLiteral("Abbruch"), QStringLiteral("abbruchButton"), QStringLiteral("Löschen"),
                        QStringLiteral("loeschenButton")});
}
