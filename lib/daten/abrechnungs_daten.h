#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// What was submitted: every document written by the export screens or the
// export tool, with the services it contained (tables Abrechnung and
// AbgerechneterDienst). A read-only copy of an older file has neither
// table: it reads as nothing submitted, and recording fails. Every call
// opens the file, runs its statements and closes it; failures throw Fehler.
class APP_EXPORT AbrechnungsDaten {
public:
    explicit AbrechnungsDaten(QString pfad);

    // Records one written document and the user's services it took, all or
    // nothing; the user's services are announced as changed (their cards
    // show the mark).
    void vermerke(qint64 benutzerNr, AbrechnungsArt art, qint64 zeitpunktMs, const QString& datei,
                  const QList<qint64>& dienste);

    // The services the document would take, by id; with nurOffene those not
    // yet submitted in a document of this kind.
    QList<qint64> dienste(AbrechnungsArt art, const AbrechnungsUmfang& umfang, bool nurOffene);
    // The employers of umfang.gemeinden at which the user has services in
    // the period (of its groups), in the order given.
    QList<qint64> gemeindenMitDiensten(const AbrechnungsUmfang& umfang);
    // How many of them were submitted in a document of this kind already.
    qint64 anzahlAbgerechnet(AbrechnungsArt art, const AbrechnungsUmfang& umfang);

    // The marks of the user's submitted services, by dienste_id; services
    // never submitted are not in it.
    QHash<qint64, AbrechnungsVermerk> vermerkeVon(qint64 benutzerNr);
    // The mark of one service (never submitted: abgerechnet() is false).
    AbrechnungsVermerk vermerk(qint64 dienstId);

    // The condition that leaves out the services submitted in a document of
    // this kind, for a report statement whose services are named d; it
    // begins with AND. Only the kind's fixed name is written into it.
    static QString nurOffenBedingung(AbrechnungsArt art);
    // The kind as the column art stores it: "PDF" or "Excel".
    static QString artText(AbrechnungsArt art);

private:
    QString m_pfad;
};
