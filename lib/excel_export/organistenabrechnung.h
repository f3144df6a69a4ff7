#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "daten/dienste_auswahl.h"
#include "daten/zeitraum_bedingung.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Ortszeit;
class BerichtVerbindung;
class XlsxBlatt;

// The pay statement "Organistenabrechnung" as an xlsx workbook: one sheet per
// ticked employer, in the order of the employer rows, listing the user's
// services there in the period with hour factor and value, a total and the
// signature lines.
class APP_EXPORT Organistenabrechnung {
public:
    // gemeinden: as the Excel export screen loads them; gemeindeAuswahl: one
    // flag per employer, true = ticked.
    Organistenabrechnung(const QString& datenbankPfad, const Benutzer& benutzer,
                         const QList<BerichtGemeinde>& gemeinden, const QList<bool>& gemeindeAuswahl,
                         const ZeitraumBedingung& bedingungAb, const ZeitraumBedingung& bedingungBis);

    // The workbook's bytes. Runs one statement per ticked employer; throws
    // Fehler.
    QByteArray erstellen() const;

    // Leaves out the services submitted in a workbook already.
    void setzeNurOffene(bool nurOffene) { m_nurOffene = nurOffene; }

    // "Dezember 2026" when both bounds lie in one calendar month (local
    // time), for "Monat:"; "" for any other period.
    static QString monat(const ZeitraumBedingung& bedingungAb, const ZeitraumBedingung& bedingungBis);

private:
    // The year for "Jahr:" (G2).
    qint64 jahr() const;
    // dienste: the employer's services; their rows go straight into the sheet.
    void schreibeBlock(XlsxBlatt& blatt, const BerichtGemeinde& gemeinde, BerichtVerbindung& db,
                       const DiensteAuswahl& dienste, const Ortszeit& ortszeit) const;

    QString m_datenbankPfad;
    Benutzer m_benutzer;
    QList<BerichtGemeinde> m_gemeinden;
    QList<bool> m_auswahl;
    ZeitraumBedingung m_ab;
    ZeitraumBedingung m_bis;
    bool m_nurOffene = false;
};
