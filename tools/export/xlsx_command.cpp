#include "export_commands.h"

#include <QTextStream>

int runXlsxExport(const ExportArguments&)
{
    QTextStream(stderr) << QStringLiteral("Der Excel-Export ist in dieser Version noch nicht verfügbar.") << Qt::endl;
    return 2;
}
