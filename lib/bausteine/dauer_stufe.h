#pragma once

#include "app_global.h"
#include "daten/drop_down_entgelte.h"

#include <QList>
#include <QString>
#include <optional>

// The duration a pay rate's kind of service names: "Trauung bis 30 Min.",
// "Taufe mehr als 45 Min.", "Vokalchorleitung mind. 90 Min.",
// "Instrumentalchorl. weniger als 60 Min.". Rates of one group whose kinds
// differ only in it form a ladder; the one to take for a service is the one
// whose bound the service's length meets most closely.
class APP_EXPORT DauerStufe {
public:
    enum class Vergleich { Bis, MehrAls, Mindestens, WenigerAls };

    // None for a kind that names no duration.
    static std::optional<DauerStufe> aus(const QString& artDesDienstes);

    // Whether a service of this many minutes falls into the tier.
    bool passt(int minuten) const;
    // Whether both are tiers of the same kind ("Instrumentalchorl." stands
    // for "Instrumentalchorleitung").
    bool gleicheArt(const DauerStufe& andere) const;

    // The rate of the chosen one's group and kind that fits minuten best,
    // when that is another than the chosen one; none when the chosen one
    // fits best, names no duration, or no rate fits.
    static std::optional<DropDownEntgelte> bessere(const QList<DropDownEntgelte>& entgelte, qint64 gewaehlt,
                                                   int minuten);

    QString art() const { return m_art; }
    Vergleich vergleich() const { return m_vergleich; }
    int minuten() const { return m_minuten; }

private:
    QString m_art;
    Vergleich m_vergleich = Vergleich::Bis;
    int m_minuten = 0;
};
