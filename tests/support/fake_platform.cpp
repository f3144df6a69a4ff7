/*
 * Swaps the platform's dialog, launcher and documents folder for doubles while one object lives,
 * and creates the database inside that object's temporary folder.
 */
#include "fake_platform.h"

#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QDir>

FakePlatform::FakePlatform()
{
    auto dialog = std::make_unique<FakeSaveFileDialog>();
    auto launcher = std::make_unique<RecordingUrlLauncher>();
    // Taken before std::move empties the unique_ptrs. These pointers do not own the doubles and
    // serve only until the destructor registers nullptr.
    m_dialog = dialog.get();
    m_launcher = launcher.get();
    Plattform::registerSaveFileDialog(std::move(dialog));
    Plattform::registerUrlLauncher(std::move(launcher));
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(m_documents.path()));
}

FakePlatform::~FakePlatform()
{
    Plattform::registerSaveFileDialog(nullptr);
    Plattform::registerUrlLauncher(nullptr);
    Plattform::registerDocumentsFolder(nullptr);
}

QString FakePlatform::databasePath() const
{
    return QDir(m_documents.path()).filePath(QStringLiteral("tavikdienste.db"));
}

void FakePlatform::createSchema() const
{
    Database db = Database::open(databasePath());
    db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
}
