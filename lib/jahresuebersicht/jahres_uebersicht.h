#pragma once

#include "app_global.h"
#include "daten/jahres_uebersicht_daten.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What one year brought a user: services, hours (the pay rates' hour factors,
// as the workbook counts them), km and the travel costs at the employers' km
// rates per employer and month, the pay at the user's hourly rate, the
// tax-free allowance, and every service with its trip.
//
// A service belongs to the year and month of its start in local time, as the
// reports show it. Sums stay exact; money is rounded to cents only when shown.
class APP_EXPORT JahresUebersicht {
public:
    struct Werte {
        int dienste = 0;
        double stunden = 0.0;
        double km = 0.0;
        double fahrtkosten = 0.0; // euro, at the employers' km rates

        void addiere(const Werte& andere);
    };
    struct Gemeinde {
        qint64 gemeindeId = 0;
        QString name;
        std::array<Werte, 12> monate;
        Werte summe;
    };
    // One service of the year with its trip.
    struct Fahrt {
        qint64 dienstId = 0;
        QDate datum;
        QString gemeinde;
        QString gruppe;
        QString artDesDienstes;
        std::optional<QString> kmText;
        double km = 0.0;
        bool keineZahl = false;
        qint64 beginn = 0;                 // milliseconds since 1970-01-01 00:00 UTC
        std::optional<qint64> ende;        // as beginn; none when stored as no number
        double stunden = 0.0;              // the pay rate's hour factor
        std::optional<double> fahrtkosten; // euro; none when the employer has no km rate
        QString bemerkung;
    };

    int jahr = 0;
    std::optional<JahresBenutzer> benutzer;
    // By name, then by id.
    QList<Gemeinde> gemeinden;
    std::array<Werte, 12> monate;
    Werte gesamt;
    // Oldest first.
    std::vector<Fahrt> fahrten;
    // Trips whose km text is no number and counts 0.
    int keineZahl = 0;
    // Whether an employer of the year has a km rate: only then are travel
    // costs shown; without one everything is as it was before there were any.
    bool mitFahrtkosten = false;

    // The years that hold services, newest first, each once.
    static QList<int> ladeJahre(const QString& datenbankPfad, qint64 benutzerNr);
    // [start of the year, start of the next) in local time, in milliseconds.
    static std::pair<qint64, qint64> grenzen(int jahr);

    // Reads and computes in one go (the screen, the export tool).
    static JahresUebersicht lade(const QString& datenbankPfad, qint64 benutzerNr, int jahr);

    // Hours at the user's rate; none without a rate.
    std::optional<double> verguetung(const Werte& werte) const;
    double freibetrag() const;
    // The pay as a share of the allowance (1.0 = all of it); none without a rate.
    std::optional<double> freibetragAnteil() const;
};
