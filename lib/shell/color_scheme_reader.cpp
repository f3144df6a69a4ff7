/*
 * Takes the desktop's light/dark answer from a query shared by the whole process, then follows
 * later changes and signals only real ones.
 */
#include "shell/color_scheme_reader.h"

#include "shell/vorausarbeit.h"

namespace {

Vorausarbeit<FarbschemaQuelle::Antwort>& desktop()
{
    static Vorausarbeit<FarbschemaQuelle::Antwort> arbeit(FarbschemaQuelle::fragen);
    return arbeit;
}

} // namespace

void ColorSchemeReader::vorausLesen()
{
    desktop().beginnen();
}

ColorSchemeReader::ColorSchemeReader(QObject* parent)
    : QObject(parent)
{
    const FarbschemaQuelle::Antwort antwort = desktop().nehmen();
    m_dunkel = antwort.dunkel;
    // Without an answer no watching starts, and m_dunkel keeps its first value.
    if (antwort.erreichbar)
        FarbschemaQuelle::beobachten(this, [this](bool dunkel) {
            if (dunkel != m_dunkel) {
                m_dunkel = dunkel;
                emit geaendert(dunkel);
            }
        });
}
