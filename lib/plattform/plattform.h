#pragma once

#include "app_global.h"
#include "plattform/documents_folder.h"
#include "plattform/save_file_dialog.h"
#include "plattform/url_launcher.h"

#include <memory>

// The services the host registers at start: the runner registers the desktop
// ones (plattform/desktop), tests register doubles. Until something is
// registered the documents folder is the desktop's, the save dialog refuses
// with a Fehler and the URL launcher opens nothing.
class APP_EXPORT Plattform {
public:
    static SaveFileDialog& saveFileDialog();
    static UrlLauncher& urlLauncher();
    static DocumentsFolder& documentsFolder();

    static void registerSaveFileDialog(std::unique_ptr<SaveFileDialog> dialog);
    static void registerUrlLauncher(std::unique_ptr<UrlLauncher> launcher);
    static void registerDocumentsFolder(std::unique_ptr<DocumentsFolder> folder);
};
