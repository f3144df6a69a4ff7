/*
 * Builds the program's exception from a kind, a message and a detail. The constructor falls back
 * on satz() when the message is empty, stores the three parts separately and gives
 * std::runtime_error the joined text from fuerWhat(), so what() carries the detail as well.
 */
#include "fehler/fehler.h"

namespace {

// Message "A" with detail "B" gives "A (B)"; an empty detail adds no brackets.
std::string fuerWhat(const QString& meldung, const QString& detail)
{
    return (detail.isEmpty() ? meldung : meldung + QStringLiteral(" (") + detail + QStringLiteral(")"))
        .toStdString();
}

} // namespace

Fehler::Fehler(Art art, const QString& meldung, const QString& detail)
    : std::runtime_error(fuerWhat(meldung.isEmpty() ? satz(art) : meldung, detail))
    , m_art(art)
    , m_meldung(meldung.isEmpty() ? satz(art) : meldung)
    , m_detail(detail)
{
}

QString Fehler::satz(Art art)
{
    switch (art) {
    case Art::Belegt:
        return QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt. Bitte gleich "
                              "noch einmal versuchen.");
    case Art::Schreibgeschuetzt:
        return QStringLiteral("Die Datei oder ihr Ordner ist schreibgeschützt, es kann nichts gespeichert "
                              "werden.");
    case Art::Voll:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case Art::Beschaedigt:
        return QStringLiteral("Die Datenbankdatei ist beschädigt oder keine Datenbank von Tavik-Dienste.");
    case Art::Fehlt:
        return QStringLiteral("Die Datei wurde nicht gefunden oder lässt sich nicht öffnen.");
    case Art::KeineDatei:
        return QStringLiteral("Wo eine Datei der Datenbank hingehört, liegt etwas anderes als eine Datei.");
    case Art::SchreibenFehlgeschlagen:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden.");
    // Leaves the switch for the general sentence below. Without a default label, compilers can
    // warn when a new kind is not handled here.
    case Art::Sonstiges:
        break;
    }
    return QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.");
}
