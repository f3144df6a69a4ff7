#include "plattform/save_file_dialog.h"

#include "plattform/atomic_file.h"
#include "plattform/plattform.h"
#include "vars_und_consts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> SaveFileDialog::save(QWidget* parent, const QString& title,
                                            const QString& proposedName, const QByteArray& bytes)
{
    const std::optional<QString> path = askPath(parent, title, proposedName);
    if (!path || path->isEmpty())
        return std::nullopt;
    writeFileAtomically(*path, bytes, geschuetzteDateien());
    m_startOrdner = QFileInfo(*path).absolutePath();
    return path;
}

QStringList SaveFileDialog::geschuetzteDateien() const
{
    return {datenbank()};
}

std::optional<QString> DesktopSaveFileDialog::askPath(QWidget* parent, const QString& title,
                                                      const QString& proposedName)
{
    const QString ordner = startOrdner().isEmpty() ? Plattform::documentsFolder().path() : startOrdner();
    const QString start = QDir(ordner).filePath(proposedName);
    const QString filter =
        proposedName.endsWith(QLatin1String(".pdf"))    ? QStringLiteral("PDF-Dokumente (*.pdf)")
        : proposedName.endsWith(QLatin1String(".xlsx")) ? QStringLiteral("Excel-Arbeitsmappen (*.xlsx)")
                                                        : QString();
    const QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
