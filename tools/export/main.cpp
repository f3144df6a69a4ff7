#include "dateisystem/utf8_konsole.h"
#include "export_arguments.h"
#include "export_commands.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes a report without the desktop: for scripted exports and for checking
// reports from outside. Exit code 2 means nothing was written.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Utf8Konsole konsole;
    if (const auto text = ExportArguments::auskunft(app.arguments().mid(1))) {
        QTextStream(stdout) << *text << Qt::endl;
        return 0;
    }
    const auto ergebnis = ExportArguments::parse(app.arguments().mid(1));
    if (const auto* meldung = std::get_if<QString>(&ergebnis)) {
        QTextStream(stderr) << *meldung << Qt::endl;
        return 2;
    }
    const auto& argumente = std::get<ExportArguments>(ergebnis);
    if (argumente.befehl == QLatin1String("jahr"))
        return runJahrExport(argumente);
    return argumente.befehl == QLatin1String("pdf") ? runPdfExport(argumente) : runXlsxExport(argumente);
}
