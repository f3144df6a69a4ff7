#pragma once

#include "app_global.h"
#include "plattform/save_file_dialog.h"

// The dialog of the desktop: QFileDialog in the folder of the last saved
// document, at first in the documents folder.
class APP_EXPORT DesktopSaveFileDialog : public SaveFileDialog {
public:
    std::optional<QString> askPath(QWidget* parent, const QString& title,
                                   const QString& proposedName) override;
};
