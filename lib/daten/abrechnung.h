#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The two kinds of document that submit services, as table Abrechnung
// names them in its column art.
enum class AbrechnungsArt { Pdf, Excel };

// Which services a document takes: one user's services with the given
// employers whose start lies in the period (each bound optional, in
// milliseconds since 1970-01-01 00:00 UTC), of the given pay groups (empty:
// every group). The same services the reports read.
struct AbrechnungsUmfang {
    qint64 benutzerNr = 0;
    QList<qint64> gemeinden;
    std::optional<qint64> abMs;
    std::optional<qint64> bisMs;
    QStringList gruppen;
};

// When a service was last submitted, per kind of document; none: never.
struct AbrechnungsVermerk {
    std::optional<qint64> pdf; // milliseconds since 1970-01-01 00:00 UTC
    std::optional<qint64> excel;

    bool abgerechnet() const { return pdf || excel; }
};
