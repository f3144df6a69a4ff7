#pragma once

#include "app_global.h"
#include "shell/start_pruefung.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Reads every page of the database on a read-only connection of its own in
// another thread, while the user already sees the home screen, and hands the
// answer to the screen's thread. The thread runs at normal priority: at idle
// priority a busy computer starves it, and the user's input waits for it.
// Going away stops the reading.
class APP_EXPORT NebenherPruefung : public QObject {
    Q_OBJECT
public:
    using Antwort = std::function<void(const StartPruefung::Ausgang&)>;
    // What reads the pages: StartPruefung::pruefeSeiten unless told otherwise.
    using Pruefer = std::function<StartPruefung::Ausgang(DateiPruefung& datei, const QString& datenbank)>;
    NebenherPruefung(const QString& datenbank, Antwort antwort, Pruefer pruefer = {},
                     QObject* parent = nullptr);
    ~NebenherPruefung() override;

private:
    void antworte(const StartPruefung::Ausgang& ausgang);

    Antwort m_antwort;
    // Set by the reading thread, interrupted from the screen's.
    std::mutex m_dbSperre;
    bool m_ende = false;
    std::optional<DateiPruefung> m_db;
    std::unique_ptr<QThread> m_faden;
};
