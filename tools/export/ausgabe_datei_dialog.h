#pragma once

#include "plattform/save_file_dialog.h"

// Stands in for the save-file dialog when a report is written from the command
// line: it answers with the --out path, so the report runs exactly as from the
// screen and the bytes are written by the same atomic writer, which keeps its
// hands off the --db file.
class AusgabeDateiDialog : public SaveFileDialog {
public:
    AusgabeDateiDialog(QString pfad, QString datenbank)
        : m_pfad(std::move(pfad))
        , m_datenbank(std::move(datenbank))
    {
    }
    std::optional<QString> askPath(QWidget*, const QString&, const QString&) override { return m_pfad; }
    QStringList geschuetzteDateien() const override { return {m_datenbank}; }

private:
    QString m_pfad;
    QString m_datenbank;
};
