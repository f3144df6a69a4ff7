#pragma once

#include "app_global.h"

#include <QString>
#include <stdexcept>

// The one failure type of the data store, the files and the documents. The
// operation that ran into it ends; the screen keeps its state and the user's
// input and shows meldung(). detail() is the library's own text, for whoever
// helps the user; it is never the message itself.
class APP_EXPORT Fehler : public std::runtime_error {
public:
    // What the user can do something about; everything else is Sonstiges.
    enum class Art {
        Belegt,            // another program holds the database
        Schreibgeschuetzt, // read-only file or folder
        Voll,              // no space left
        Beschaedigt,       // not a database, or damaged
        Fehlt,             // file or folder missing, or cannot be opened
        KeineDatei,        // a folder, pipe, link or device where a file of the database belongs
        SchreibenFehlgeschlagen,
        Sonstiges,
    };

    // meldung empty: the plain sentence of the kind.
    Fehler(Art art, const QString& meldung, const QString& detail = {});
    explicit Fehler(const QString& meldung, const QString& detail = {})
        : Fehler(Art::Sonstiges, meldung, detail)
    {
    }

    Art art() const { return m_art; }
    QString meldung() const { return m_meldung; }
    QString detail() const { return m_detail; }

    // The German sentence for a kind, as the message bar shows it.
    static QString satz(Art art);

private:
    Art m_art;
    QString m_meldung;
    QString m_detail;
};
