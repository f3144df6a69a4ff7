#pragma once

#include "plattform/plattform.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Save-file dialog double: answers with the path set beforehand, or cancels.
// The write itself is the real, atomic one.
class FakeSaveFileDialog : public SaveFileDialog {
public:
    void setNextFileName(const QString& path) { m_next = path; }
    std::optional<QString> askPath(QWidget*, const QString& title, const QString& proposedName) override
    {
        lastTitle = title;
        lastProposedName = proposedName;
        lastStartFolder = startOrdner();
        ++asked;
        std::optional<QString> answer;
        if (!m_next.isEmpty())
            answer = m_next;
        m_next.clear();
        return answer;
    }
    QString lastTitle;
    QString lastProposedName;
    QString lastStartFolder; // startOrdner() when asked
    int asked = 0;

private:
    QString m_next;
};

class RecordingUrlLauncher : public UrlLauncher {
public:
    bool launch(const QUrl& url) override
    {
        launched.append(url);
        return antwort;
    }
    QList<QUrl> launched;
    bool antwort = true; // false: the system found no program for it
};

// Registers doubles for all three platform services, with the documents folder
// in a fresh temporary directory; undone when the object goes away.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();

    FakeSaveFileDialog& saveFileDialog() { return *m_dialog; }
    RecordingUrlLauncher& urlLauncher() { return *m_launcher; }
    QString documentsPath() const { return m_documents.path(); }
    QString databasePath() const;
    // Creates the four tables as the program's start-up does.
    void createSchema() const;

private:
    QTemporaryDir m_documents;
    FakeSaveFileDialog* m_dialog;
    RecordingUrlLauncher* m_launcher;
};
