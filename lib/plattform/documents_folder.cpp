#include "plattform/documents_folder.h"

#include "fehler/fehler.h"

#include <QDir>
#include <QStandardPaths>

QString DesktopDocumentsFolder::path()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!QDir().mkpath(folder))
        throw Fehler(Fehler::Art::Fehlt,
                     QStringLiteral("Der Dokumente-Ordner %1 lässt sich nicht anlegen.").arg(folder), folder);
    return folder;
}
