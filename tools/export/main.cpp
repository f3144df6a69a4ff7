#include "export_arguments.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes a report without the desktop: for scripted exports and for checking
// reports from outside. Exit code 2 means nothing was written.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    const auto ergebnis = ExportArguments::parse(app.arguments().mid(1));
    if (const auto* meldung = std::get_if<QString>(&ergebnis)) {
        fehler << *meldung << Qt::endl;
        return 2;
    }
    const auto& argumente = std::get<ExportArguments>(ergebnis);
    fehler << QStringLiteral("Der Export „%1“ ist in dieser Version noch nicht verfügbar.").arg(argumente.befehl)
           << Qt::endl;
    return 2;
}
