/*
 * Keeps the contact details in use and builds the name lines from them. aktuell fills the single
 * stored copy from the build settings on first use, unless setzeAktuell has set one before.
 * Setting replaces the contents in place, so references handed out earlier show the new values.
 */
#include "kontakt.h"

#include "build_settings.h"
#include "programm.h"

#include <optional>

namespace {

std::optional<Kontakt>& gesetzt()
{
    static std::optional<Kontakt> kontakt;
    return kontakt;
}

} // namespace

QString Kontakt::entwicklerName() const
{
    // The outer trim removes the joining blank when one or both names are empty.
    return (vorname.trimmed() + QLatin1Char(' ') + nachname.trimmed()).trimmed();
}

QString Kontakt::menueKopfName() const
{
    const QString name = entwicklerName();
    return name.isEmpty() ? Programm::name() : name;
}

QString Kontakt::fusszeile() const
{
    const QString name = entwicklerName();
    return name.isEmpty() ? QString() : QStringLiteral("© 2026 ") + name;
}

Kontakt Kontakt::ausBuild()
{
    return {QStringLiteral(TAVIK_DEVELOPER_FIRSTNAME),    QStringLiteral(TAVIK_DEVELOPER_SURNAME),
            QStringLiteral(TAVIK_DEVELOPER_EMAIL),        QStringLiteral(TAVIK_SUPPORT_EMAIL),
            QStringLiteral(TAVIK_DEVELOPER_SECOND_EMAIL), QStringLiteral(TAVIK_EXAM_INFO_URL)};
}

const Kontakt& Kontakt::aktuell()
{
    if (!gesetzt())
        gesetzt() = ausBuild();
    return *gesetzt();
}

void Kontakt::setzeAktuell(const Kontakt& kontakt)
{
    gesetzt() = kontakt;
}
