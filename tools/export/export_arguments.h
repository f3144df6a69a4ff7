#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The command line of tavikdienste-export:
//   tavikdienste-export pdf|xlsx --db FILE --benutzer ID --gemeinde ID[,ID…]
//                       [--von YYYY-MM-DDTHH:MM] [--bis YYYY-MM-DDTHH:MM]
//                       [--nur-offene] [--ohne-vermerk] --out FILE
//   tavikdienste-export jahr --db FILE --benutzer ID --jahr YYYY [--dienste] --out FILE.csv|FILE.pdf
struct ExportArguments {
    QString befehl; // "pdf", "xlsx" or "jahr"
    QString datenbank;
    qint64 benutzer = 0;
    QList<qint64> gemeinden;
    std::optional<QDateTime> von; // local date-time
    std::optional<QDateTime> bis;
    QString ausgabe;
    int jahr = 0; // "jahr" only
    // pdf and xlsx: leave out what a document of the kind took already; do
    // not mark the services of this one as submitted.
    bool nurOffene = false;
    bool ohneVermerk = false;
    bool dienste = false; // jahr: the services one per row (CSV only)

    // The parsed arguments, or a one-line German message saying what is wrong.
    static std::variant<ExportArguments, QString> parse(const QStringList& argumente);
    static QString aufruf();
    // The text that --help or --version (or -h, -v) alone ask for; nothing for
    // any other command line.
    static std::optional<QString> auskunft(const QStringList& argumente);
    static QString hilfe();
};
