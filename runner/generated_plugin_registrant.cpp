/*
 * Creates the desktop services and hands each to Plattform as a unique_ptr, so ownership passes
 * on; MainWindow calls this last in its constructor.
 */
#include "generated_plugin_registrant.h"

#include "plattform/desktop/desktop_save_file_dialog.h"
#include "plattform/desktop/desktop_url_launcher.h"
#include "plattform/plattform.h"

void RegisterGeneratedPlugins()
{
    Plattform::registerSaveFileDialog(std::make_unique<DesktopSaveFileDialog>());
    Plattform::registerDocumentsFolder(std::make_unique<DesktopDocumentsFolder>());
    Plattform::registerUrlLauncher(std::make_unique<DesktopUrlLauncher>());
}
