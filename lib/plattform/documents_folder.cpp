#include "plattform/documents_folder.h"

#include "datenbank/database_error.h"

#include <QDir>
#include <QStandardPaths>

QString DesktopDocumentsFolder::path()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!QDir().mkpath(folder))
        throw DatabaseError(QStringLiteral("Der Dokumente-Ordner %1 lässt sich nicht anlegen.").arg(folder));
    return folder;
}
