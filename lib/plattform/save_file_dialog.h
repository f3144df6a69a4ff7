#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The platform's save-file dialog: asks where a document goes, then writes it
// there atomically. Only the question is platform-specific; tests replace it.
class APP_EXPORT SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> askPath(QWidget* parent, const QString& title,
                                           const QString& proposedName) = 0;

    // Asks for the path and writes the bytes there. Nothing when cancelled;
    // throws Fehler when the file cannot be written or the path is the
    // database, a folder, a device or a pipe (the old file stays as it was).
    std::optional<QString> save(QWidget* parent, const QString& title, const QString& proposedName,
                                const QByteArray& bytes);

    // The folder the dialog opens in: that of the last document saved while
    // the program runs, "" before the first one. Nothing of it is stored.
    QString startOrdner() const { return m_startOrdner; }

    // The files a document must never replace: the program's database.
    virtual QStringList geschuetzteDateien() const;

private:
    QString m_startOrdner;
};
