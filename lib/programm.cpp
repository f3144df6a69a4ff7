/*
 * Supplies the program's identity texts; version, id and legal notice come from build macros, and
 * the combined texts are built from name() and version().
 */
#include "programm.h"

#include "build_settings.h"

QString Programm::name()
{
    return QStringLiteral("Tavik-Dienste");
}

QString Programm::version()
{
    // QStringLiteral accepts only a string literal, so the macro must expand to one.
    return QStringLiteral(TAVIK_VERSION);
}

QString Programm::versionText()
{
    return version() + QStringLiteral(" Beta");
}

QString Programm::kennung()
{
    return name() + QLatin1Char(' ') + version();
}

QString Programm::appId()
{
    return QStringLiteral(TAVIK_APP_ID);
}

QString Programm::rechtlicherHinweis()
{
    return QStringLiteral(TAVIK_LEGAL_NOTICE);
}
