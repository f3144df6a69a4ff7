/*
 * Gives the width of the top-level window around a widget, or 0 for null.
 */
#include "bausteine/styled_text.h"

#include <QWidget>

int UIHelpers::pageWidth(const QWidget* context)
{
    if (!context)
        return 0;
    return context->window()->width();
}
