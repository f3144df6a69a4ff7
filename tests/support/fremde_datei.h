#pragma once

// What a test puts where a file of the database belongs: a named pipe, a
// folder, or a link to a pipe. A pipe is watched: anything that opens it for
// reading would wait for a writer for good, so a thread keeps offering one
// without blocking. The offer succeeds only while a reader has the pipe open;
// it notes the reader and lets it go on at once (it reads the end). A test
// that opens the pipe by mistake so fails instead of hanging, whatever the
// load of the machine. posix/ and windows/ make them; a Windows folder can
// hold no pipe, so there only the folder is made.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <thread>

enum class FremdeArt { Pipe, Ordner, VerknuepfungAufPipe };

inline const char* fremdeArtName(FremdeArt art)
{
    switch (art) {
    case FremdeArt::Pipe:
        return "Pipe";
    case FremdeArt::Ordner:
        return "Ordner";
    case FremdeArt::VerknuepfungAufPipe:
        return "VerknuepfungAufPipe";
    }
    return "";
}

class FremdeDatei {
public:
    FremdeDatei(const QString& pfad, FremdeArt art);
    ~FremdeDatei()
    {
        m_ende = true;
        if (m_wache.joinable())
            m_wache.join();
    }
    FremdeDatei(const FremdeDatei&) = delete;
    FremdeDatei& operator=(const FremdeDatei&) = delete;

    bool angelegt() const { return m_angelegt; }
    // Whether anything had the pipe open for reading.
    bool geoeffnet() const { return m_geoeffnet; }

private:
    QString m_pipe;
    bool m_angelegt = false;
    std::atomic<bool> m_ende{false};
    std::atomic<bool> m_geoeffnet{false};
    std::thread m_wache;
};
