#include "export_commands.h"

#include <QTextStream>

int runPdfExport(const ExportArguments&)
{
    QTextStream(stderr) << QStringLiteral("Der PDF-Export ist in dieser Version noch nicht verfügbar.") << Qt::endl;
    return 2;
}
