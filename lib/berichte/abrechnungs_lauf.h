#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// One document's submission, as the export screens and the export tool run
// it: how many of its services were submitted in a document of its kind
// already, which services it takes (fixed before it is written, so that
// the mark names what the document holds), and the mark once it is
// written. A mark that cannot be stored leaves the written document as it
// is and says so.
class APP_EXPORT AbrechnungsLauf {
public:
    // The PDF form counts the groups of sections 1 to 3; the workbook lists every service.
    static QStringList gruppen(AbrechnungsArt art);

    AbrechnungsLauf(QString datenbankPfad, AbrechnungsArt art, qint64 benutzerNr, QList<qint64> gemeinden,
                    const std::optional<QDateTime>& ab, const std::optional<QDateTime>& bis);

    // Throws Fehler.
    qint64 schonAbgerechnet() const;
    // The services the document takes, all of the period's or those not yet
    // submitted in a document of this kind; throws Fehler. Without a mark
    // to store (fuerVermerk false) only the choice is kept: the list, all of
    // a year's or a life's services, is not read.
    void legeFest(bool nurOffene, bool fuerVermerk = true);
    bool nurOffene() const { return m_nurOffene; }
    const QList<qint64>& dienste() const { return m_dienste; }

    // Marks the services fixed by legeFest as submitted in the file datei,
    // now. "" when stored (or when the document took no service), otherwise
    // the sentence for the message why the mark is missing.
    QString vermerke(const QString& datei) const;

    // The kind as the messages name it: "PDF" or "Excel".
    QString artName() const;

private:
    QString m_pfad;
    AbrechnungsArt m_art;
    AbrechnungsUmfang m_umfang;
    bool m_nurOffene = false;
    QList<qint64> m_dienste;
};
