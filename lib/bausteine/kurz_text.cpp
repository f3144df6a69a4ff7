/*
 * Cuts long texts; where the limit would split a surrogate pair, the whole pair goes.
 */
#include "bausteine/kurz_text.h"

QString KurzText::anzeige(const QString& text, qsizetype hoechstens)
{
    if (text.size() <= hoechstens)
        return text;
    qsizetype ende = hoechstens;
    if (ende > 0 && text.at(ende - 1).isHighSurrogate())
        --ende;
    return text.left(ende) + QChar(0x2026);
}
