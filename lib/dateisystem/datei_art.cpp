/*
 * Gives each kind of file a German phrase with its article, ready to stand after "sondern" in an
 * error sentence.
 */
#include "dateisystem/datei_art.h"

QString dateiArtText(DateiArt art)
{
    switch (art) {
    case DateiArt::Fehlt:
        return QStringLiteral("nichts");
    case DateiArt::Datei:
        return QStringLiteral("eine Datei");
    case DateiArt::Ordner:
        return QStringLiteral("ein Ordner");
    case DateiArt::Verknuepfung:
        return QStringLiteral("eine Verknüpfung (symbolischer Link)");
    case DateiArt::Pipe:
        return QStringLiteral("eine Pipe");
    // Shares the last return with any value outside the enum.
    case DateiArt::Anderes:
        break;
    }
    return QStringLiteral("ein Gerät, ein Socket oder etwas Unlesbares");
}
