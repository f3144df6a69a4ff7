/*
 * Turns the command line into a checked ExportArguments value, or into a German message that the
 * caller prints. The caller asks auskunft first, which answers a lone help or version option, and
 * then parse. That one walks the options from left to right, stops at the first bad one, and
 * checks what is missing or does not fit together only after the walk, so the options may come in
 * any order. Nothing here opens a file: whether the database, the user or the employers exist is
 * left to the commands.
 */
#include "export_arguments.h"

#include "programm.h"

namespace {

// Reads an id. Text that is not wholly a decimal number, a number too large for qint64, zero and
// negative numbers all give nothing: "12" gives 12, while "12a", "0" and "-3" are refused.
std::optional<qint64> positiveZahl(const QString& text)
{
    bool ok = false;
    const qint64 zahl = text.toLongLong(&ok);
    if (!ok || zahl <= 0)
        return std::nullopt;
    return zahl;
}

// The text must fit the pattern completely and name a real day: "2024-03-15T10:00" is read as
// local time, but "2024-02-30T10:00" and a text with seconds give nothing.
std::optional<QDateTime> zeitpunkt(const QString& text)
{
    const QDateTime zeit = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm"));
    if (!zeit.isValid())
        return std::nullopt;
    return zeit;
}

} // namespace

QString ExportArguments::aufruf()
{
    return QStringLiteral(
        "Aufruf: tavikdienste-export pdf|xlsx --db DATEI --benutzer ID "
        "--gemeinde ID[,ID…] [--von JJJJ-MM-TTTHH:MM] [--bis JJJJ-MM-TTTHH:MM] "
        "[--nur-offene] [--ohne-vermerk] --out DATEI, oder tavikdienste-export jahr --db DATEI "
        "--benutzer ID --jahr JJJJ [--dienste] --out DATEI.csv|DATEI.pdf");
}

QString ExportArguments::hilfe()
{
    return aufruf() +
           QStringLiteral(
               "\n\nErstellt die Berichte von Tavik-Dienste ohne Fenster, aus der Datenbank des "
               "Programms.\n\n"
               "Befehle:\n"
               "  pdf   die „Mitteilung über geleistete kirchenmusikalische Einsätze“ als PDF\n"
               "  xlsx  die „Organistenabrechnung“ als Excel-Arbeitsmappe\n"
               "  jahr  die Jahresübersicht eines Jahres als CSV- oder PDF-Datei (nach der Endung von "
               "--out)\n\n"
               "Optionen:\n"
               "  --db DATEI                 die Datenbank, gewöhnlich ~/Dokumente/tavikdienste.db\n"
               "  --benutzer ID              der Benutzer, dessen Dienste der Bericht zeigt\n"
               "  --gemeinde ID[,ID…]        die Dienstgeber, durch Komma getrennt\n"
               "  --von JJJJ-MM-TTTHH:MM     nur Dienste ab diesem Zeitpunkt (Ortszeit)\n"
               "  --bis JJJJ-MM-TTTHH:MM     nur Dienste bis zu diesem Zeitpunkt (Ortszeit)\n"
               "  --jahr JJJJ                das Jahr der Jahresübersicht (nur jahr)\n"
               "  --dienste                  jeden Dienst des Jahres in einer Zeile, mit Zeiten, Vergütung\n"
               "                             und Fahrtkosten (nur jahr, nur CSV)\n"
               "  --nur-offene               nur Dienste, die noch in keinem Bericht dieser Art abgerechnet\n"
               "                             sind (nur pdf und xlsx)\n"
               "  --ohne-vermerk             die Dienste dieses Berichts nicht als abgerechnet vermerken;\n"
               "                             sonst vermerkt der Bericht sie in der Datenbank (nur pdf und "
               "xlsx)\n"
               "  --out DATEI                wohin der Bericht geschrieben wird\n"
               "  -h, --help                 diese Hilfe zeigen\n"
               "  -v, --version              die Version zeigen\n\n"
               "Rückgabewert: 0, wenn der Bericht geschrieben ist; 2, wenn nichts geschrieben "
               "wurde (der Grund steht in einer Zeile auf der Standardfehlerausgabe).\n"
               "Mehr in „man tavikdienste-export“.");
}

// Help and version count only when they stand alone. With a second argument beside them this
// returns nothing, and the line goes to parse like any other.
std::optional<QString> ExportArguments::auskunft(const QStringList& argumente)
{
    if (argumente.size() != 1)
        return std::nullopt;
    const QString& a = argumente.first();
    if (a == QLatin1String("--help") || a == QLatin1String("-h"))
        return hilfe();
    if (a == QLatin1String("--version") || a == QLatin1String("-v"))
        return QStringLiteral("tavikdienste-export (") + Programm::kennung() + QLatin1Char(')');
    return std::nullopt;
}

std::variant<ExportArguments, QString> ExportArguments::parse(const QStringList& argumente)
{
    ExportArguments a;
    // The command must come first, since the loop below starts at index 1 and decides by it which
    // options are allowed.
    if (argumente.isEmpty() ||
        (argumente.first() != QLatin1String("pdf") && argumente.first() != QLatin1String("xlsx") &&
         argumente.first() != QLatin1String("jahr")))
        return QStringLiteral("Unbekannter Befehl. ") + aufruf();
    a.befehl = argumente.first();
    const bool jahr = a.befehl == QLatin1String("jahr");

    bool hatBenutzer = false;
    // An option given twice is not refused: the later value replaces the earlier one, except that
    // the ids of --gemeinde add up.
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& name = argumente.at(i);
        // The switches take no value.
        bool* schalter = nullptr;
        // A switch is matched only for a command that knows it. Otherwise schalter stays null and
        // the switch is refused further down, as with --dienste after pdf.
        if (!jahr && name == QLatin1String("--nur-offene"))
            schalter = &a.nurOffene;
        else if (!jahr && name == QLatin1String("--ohne-vermerk"))
            schalter = &a.ohneVermerk;
        else if (jahr && name == QLatin1String("--dienste"))
            schalter = &a.dienste;
        // The continue matters: without it the next argument would be swallowed as the value of
        // the switch.
        if (schalter) {
            *schalter = true;
            continue;
        }
        if (i + 1 >= argumente.size())
            return QStringLiteral("Zu %1 fehlt der Wert.").arg(name);
        // Moves i on to the value, so that the loop's own step then reaches the next option. The
        // value is taken as it stands, even if it begins with two dashes.
        const QString wert = argumente.at(++i);
        if (name == QLatin1String("--db")) {
            a.datenbank = wert;
        } else if (name == QLatin1String("--out")) {
            a.ausgabe = wert;
        } else if (name == QLatin1String("--benutzer")) {
            const auto nr = positiveZahl(wert);
            if (!nr)
                return QStringLiteral("--benutzer erwartet eine positive Zahl, nicht „%1“.").arg(wert);
            a.benutzer = *nr;
            hatBenutzer = true;
        } else if (jahr && name == QLatin1String("--jahr")) {
            bool ok = false;
            a.jahr = wert.toInt(&ok);
            // The length check keeps out forms such as "02024", which toInt would accept, and the
            // lower bound keeps out "0999". It also means that a year once accepted is never 0, on
            // which the check for a missing --jahr relies.
            if (!ok || wert.size() != 4 || a.jahr < 1900)
                return QStringLiteral("--jahr erwartet eine Jahreszahl JJJJ, nicht „%1“.").arg(wert);
        } else if (jahr && name != QLatin1String("--db") && name != QLatin1String("--out")) {
            // For jahr the chain ends here, so --gemeinde, --von and --bis are refused as unknown
            // instead of being ignored without a word.
            return QStringLiteral("Unbekannte Option %1. ").arg(name) + aufruf();
        } else if (name == QLatin1String("--gemeinde")) {
            // One bad part refuses the whole list: "3, 5" gives 3 and 5 because blanks are
            // trimmed, but "3,,5" fails on its empty middle part.
            for (const QString& teil : wert.split(QLatin1Char(','))) {
                const auto nr = positiveZahl(teil.trimmed());
                if (!nr)
                    return QStringLiteral("--gemeinde erwartet positive Zahlen, durch Komma "
                                          "getrennt, nicht „%1“.")
                        .arg(wert);
                // Keeps each id once, in the order of first mention: "3,5,3" gives 3 and 5.
                if (!a.gemeinden.contains(*nr))
                    a.gemeinden.append(*nr);
            }
        } else if (name == QLatin1String("--von") || name == QLatin1String("--bis")) {
            const auto zeit = zeitpunkt(wert);
            if (!zeit)
                return QStringLiteral("%1 erwartet JJJJ-MM-TTTHH:MM, nicht „%2“.").arg(name, wert);
            (name == QLatin1String("--von") ? a.von : a.bis) = zeit;
        } else {
            return QStringLiteral("Unbekannte Option %1. ").arg(name) + aufruf();
        }
    }
    // An empty value counts as missing, here and for --out.
    if (a.datenbank.isEmpty())
        return QStringLiteral("--db fehlt. ") + aufruf();
    if (!hatBenutzer)
        return QStringLiteral("--benutzer fehlt. ") + aufruf();
    // 0 is the field's initial value and stands for "not given".
    if (jahr && a.jahr == 0)
        return QStringLiteral("--jahr fehlt. ") + aufruf();
    if (!jahr && a.gemeinden.isEmpty())
        return QStringLiteral("--gemeinde fehlt. ") + aufruf();
    if (a.ausgabe.isEmpty())
        return QStringLiteral("--out fehlt. ") + aufruf();
    // The ending chooses the format in runJahrExport, so it must be one of the two; "Jahr.PDF"
    // passes too, as case does not count. The other commands take any file name.
    if (jahr && !a.ausgabe.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) &&
        !a.ausgabe.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QStringLiteral("--out muss auf .csv oder .pdf enden, nicht „%1“.").arg(a.ausgabe);
    // Only jahr can have set this switch. Without the check, a .pdf name would yield the ordinary
    // overview, because runJahrExport looks at the ending before it looks at dienste.
    if (a.dienste && !a.ausgabe.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return QStringLiteral("--dienste schreibt eine CSV-Datei: --out muss auf .csv enden, nicht „%1“.")
            .arg(a.ausgabe);
    return a;
}
