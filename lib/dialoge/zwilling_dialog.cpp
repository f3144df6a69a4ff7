/*
 * Puts one fixed question, without any body text, through frageDialog() and passes its answer on
 * as the result.
 */
#include "dialoge/zwilling_dialog.h"

#include "dialoge/frage_dialog.h"

bool trotzdemSpeichernDialog(QWidget* context)
{
    return frageDialog(context, QStringLiteral("zwillingDialog"),
                       QStringLiteral("Dieser Diensteinsatz ist bereits erfasst. Trotzdem speichern?"),
                       QString(), FrageKnoepfe::trotzdem(QStringLiteral("Trotzdem speichern")));
}
