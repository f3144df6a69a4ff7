#pragma once

#include "app_global.h"

#include <QString>
#include <functional>

// The user's documents folder, where the database file lives.
class APP_EXPORT DocumentsFolder {
public:
    virtual ~DocumentsFolder() = default;
    virtual QString path() = 0;
};

class APP_EXPORT DesktopDocumentsFolder : public DocumentsFolder {
public:
    // Creates the folder when the desktop names one that does not exist yet,
    // but never a folder at the root of the file system.
    QString path() override;

    // What the desktop reports, and how the folder is then found.
    struct Umgebung {
        QString home;                               // the user's home ("" when HOME is not set)
        QString dokumente;                          // the desktop's documents location ("" when none)
        std::function<bool(const QString&)> gibtEs; // is there a folder at this path?
    };
    struct Entscheidung {
        QString ordner; // the folder to use; empty on failure
        bool anlegen = false;
        QString fehler; // a German sentence when there is no sound folder
    };
    static Entscheidung entscheide(const Umgebung& umgebung);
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
