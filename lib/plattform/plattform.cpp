#include "plattform/plattform.h"

namespace {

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
        slot = std::make_unique<DesktopSaveFileDialog>();
    return *slot;
}

UrlLauncher& Plattform::urlLauncher()
{
    auto& slot = urlLauncherSlot();
    if (!slot)
        slot = std::make_unique<DesktopUrlLauncher>();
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
