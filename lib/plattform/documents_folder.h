#pragma once

#include "app_global.h"

#include <QString>

// The user's documents folder, where the database file lives.
class APP_EXPORT DocumentsFolder {
public:
    virtual ~DocumentsFolder() = default;
    virtual QString path() = 0;
};

class APP_EXPORT DesktopDocumentsFolder : public DocumentsFolder {
public:
    // Creates the folder when the desktop names one that does not exist yet.
    QString path() override;
};

// A fixed folder: for the export tool's --db option and for tests.
class APP_EXPORT FixedDocumentsFolder : public DocumentsFolder {
public:
    explicit FixedDocumentsFolder(QString path)
        : m_path(std::move(path))
    {
    }
    QString path() override { return m_path; }

private:
    QString m_path;
};
