#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The command line of tavikdienste-export:
//   tavikdienste-export pdf|xlsx --db FILE --benutzer ID --gemeinde ID[,ID…]
//                       [--von YYYY-MM-DDTHH:MM] [--bis YYYY-MM-DDTHH:MM] --out FILE
//   tavikdienste-export jahr --db FILE --benutzer ID --jahr YYYY --out FILE.csv|FILE.pdf
struct ExportArguments {
    QString befehl; // "pdf", "xlsx" or "jahr"
    QString datenbank;
    qint64 benutzer = 0;
    QList<qint64> gemeinden;
    std::optional<QDateTime> von; // local date-time
    std::optional<QDateTime> bis;
    QString ausgabe;
    int jahr = 0; // "jahr" only

    // The parsed arguments, or a one-line German message saying what is wrong.
    static std::variant<ExportArguments, QString> parse(const QStringList& argumente);
    static QString aufruf();
    // The text that --help or --version (or -h, -v) alone ask for; nothing for
    // any other command line.
    static std::optional<QString> auskunft(const QStringList& argumente);
    static QString hilfe();
};
