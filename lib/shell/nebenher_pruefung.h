#pragma once

#include "app_global.h"
#include "shell/start_pruefung.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

// Reads every page of the database on a read-only connection of its own in
// another thread, while the first frame is built and painted, and hands the
// answer to the screen's thread. The thread runs at idle priority, so that
// it takes no processor time the first frame needs. Going away stops the
// reading.
class APP_EXPORT NebenherPruefung : public QObject {
    Q_OBJECT
public:
    using Antwort = std::function<void(const StartPruefung::Ausgang&)>;
    NebenherPruefung(const QString& datenbank, Antwort antwort, QObject* parent = nullptr);
    ~NebenherPruefung() override;

private:
    void antworte(const StartPruefung::Ausgang& ausgang);

    Antwort m_antwort;
    std::optional<DateiPruefung> m_db;
    std::unique_ptr<QThread> m_faden;
};
