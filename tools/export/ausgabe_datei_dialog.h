#pragma once

#include "plattform/save_file_dialog.h"

// Stands in for the save-file dialog when a report is written from the command
// line: it answers with the --out path, so the report runs exactly as from the
// screen and the bytes are written by the same atomic writer.
class AusgabeDateiDialog : public SaveFileDialog {
public:
    explicit AusgabeDateiDialog(QString pfad)
        : m_pfad(std::move(pfad))
    {
    }
    std::optional<QString> askPath(QWidget*, const QString&, const QString&) override { return m_pfad; }

private:
    QString m_pfad;
};
