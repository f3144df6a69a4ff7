#include "dialoge/aenderungen_verwerfen_dialog.h"

#include "dialoge/frage_dialog.h"

bool aenderungenVerwerfenDialog(QWidget* context)
{
    return frageDialog(context, QStringLiteral("aenderungenVerwerfenDialog"),
                       QStringLiteral("Änderungen verwerfen?"),
                       QStringLiteral("Die Eingaben auf dieser Seite sind noch nicht gespeichert."),
                       {QStringLiteral("Weiter bearbeiten"), QStringLiteral("weiterBearbeitenButton"),
                        QStringLiteral("Verwerfen"), QStringLiteral("verwerfenButton")});
}
