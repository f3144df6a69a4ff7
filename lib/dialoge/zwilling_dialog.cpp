/*
 * Puts a fixed question about a duplicate entry through frageDialog, with the first answer on
 * Enter.
 */
#include "dialoge/zwilling_dialog.h"

#include "dialoge/frage_dialog.h"

bool trotzdemSpeichernDialog(QWidget* context)
{
    FrageKnoepfe knoepfe;
    knoepfe.abbruch = QStringLiteral("Abbrechen");
    knoepfe.abbruchName = QStringLiteral("abbruchButton");
    knoepfe.ausfuehren = QStringLiteral("Trotzdem speichern");
    knoepfe.ausfuehrenName = QStringLiteral("trotzdemButton");
    knoepfe.abbruchAufEnter = true;
    // The empty content makes frageDialog hide its text label, so the title alone carries the
    // question.
    return frageDialog(context, QStringLiteral("zwillingDialog"),
                       QStringLiteral("Dieser Diensteinsatz ist bereits erfasst. Trotzdem speichern?"),
                       QString(), knoepfe);
}
