/*
 * Asks for the target path with QFileDialog and leaves the writing to SaveFileDialog::save().
 */
#include "plattform/desktop/desktop_save_file_dialog.h"

#include "plattform/plattform.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> DesktopSaveFileDialog::askPath(QWidget* parent, const QString& title,
                                                      const QString& proposedName)
{
    // The documents folder is asked for only while no folder is remembered, since path() may
    // create it or throw Fehler.
    const QString ordner = startOrdner().isEmpty() ? Plattform::documentsFolder().path() : startOrdner();
    const QString start = QDir(ordner).filePath(proposedName);
    // The comparison is case-sensitive: "Plan.pdf" gets the PDF filter, "Plan.PDF" an empty one.
    const QString filter =
        proposedName.endsWith(QLatin1String(".pdf"))    ? QStringLiteral("PDF-Dokumente (*.pdf)")
        : proposedName.endsWith(QLatin1String(".xlsx")) ? QStringLiteral("Excel-Arbeitsmappen (*.xlsx)")
                                                        : QString();
    const QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
    // QFileDialog reports a cancel as an empty string.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
