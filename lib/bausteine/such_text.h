#pragma once

#include "app_global.h"

#include <QString>
#include <QStringList>

// What is typed to find an entry of a list: every word of it must stand
// somewhere in the entry's text, in any order, whatever the case and
// whatever the accents ("beerd 45" finds "D | Beerdigung mehr als 45 Min.",
// "ubezeit" and "Übe" find "Übezeit", "strasse" finds "Straße"), and with an
// umlaut written out as a keyboard without one writes it ("sued" finds "Süd").
class APP_EXPORT SuchText {
public:
    explicit SuchText(const QString& getippt = {});

    // No word typed (nothing, or only spaces): every entry passes.
    bool leer() const { return m_woerter.isEmpty(); }
    bool passt(const QString& text) const;

    // The form both sides are compared in: case folded, accents dropped,
    // ß as ss.
    static QString gefaltet(const QString& text);

private:
    // Umlauts written out: "Süd" as "Sued".
    static QString umschrieben(const QString& text);

    QStringList m_woerter;
};
