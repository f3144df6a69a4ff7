#include "plattform/plattform.h"

#include "fehler/fehler.h"

namespace {

// The desktop's dialog and launcher need the widget libraries, which the
// export tool never loads; every host that asks the user registers them (the
// runner the desktop ones, the tests their doubles). Until then nothing is
// asked and nothing is opened.
class KeinSpeicherDialog : public SaveFileDialog {
public:
    std::optional<QString> askPath(QWidget*, const QString&, const QString&) override
    {
        throw Fehler(QStringLiteral("Dieses Programm kann nicht nach einem Speicherort fragen."));
    }
};

class KeinUrlStarter : public UrlLauncher {
public:
    bool launch(const QUrl&) override { return false; }
};

std::unique_ptr<SaveFileDialog>& saveFileDialogSlot()
{
    static std::unique_ptr<SaveFileDialog> slot;
    return slot;
}

std::unique_ptr<UrlLauncher>& urlLauncherSlot()
{
    static std::unique_ptr<UrlLauncher> slot;
    return slot;
}

std::unique_ptr<DocumentsFolder>& documentsFolderSlot()
{
    static std::unique_ptr<DocumentsFolder> slot;
    return slot;
}

} // namespace

SaveFileDialog& Plattform::saveFileDialog()
{
    auto& slot = saveFileDialogSlot();
    if (!slot)
        slot = std::make_unique<KeinSpeicherDialog>();
    return *slot;
}

UrlLauncher& Plattform::urlLauncher()
{
    auto& slot = urlLauncherSlot();
    if (!slot)
        slot = std::make_unique<KeinUrlStarter>();
    return *slot;
}

DocumentsFolder& Plattform::documentsFolder()
{
    auto& slot = documentsFolderSlot();
    if (!slot)
        slot = std::make_unique<DesktopDocumentsFolder>();
    return *slot;
}

void Plattform::registerSaveFileDialog(std::unique_ptr<SaveFileDialog> dialog)
{
    saveFileDialogSlot() = std::move(dialog);
}

void Plattform::registerUrlLauncher(std::unique_ptr<UrlLauncher> launcher)
{
    urlLauncherSlot() = std::move(launcher);
}

void Plattform::registerDocumentsFolder(std::unique_ptr<DocumentsFolder> folder)
{
    documentsFolderSlot() = std::move(folder);
}
