/*
 * Joins the platform's question to the atomic write: askPath() supplies the path,
 * writeFileAtomically() writes the bytes, and the folder is remembered for the next dialog.
 */
#include "plattform/save_file_dialog.h"

#include "plattform/atomic_file.h"
#include "vars_und_consts.h"

#include <QFileInfo>

std::optional<QString> SaveFileDialog::save(QWidget* parent, const QString& title,
                                            const QString& proposedName, const QByteArray& bytes)
{
    const std::optional<QString> path = askPath(parent, title, proposedName);
    if (!path || path->isEmpty())
        return std::nullopt;
    writeFileAtomically(*path, bytes, geschuetzteDateien());
    // Reached only after a successful write, because a failure throws; a refused target does not
    // change the start folder.
    m_startOrdner = QFileInfo(*path).absolutePath();
    return path;
}

QStringList SaveFileDialog::geschuetzteDateien() const
{
    return {datenbank()};
}
