#pragma once

#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "datenbank/sql_value.h"
#include "fake_platform.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// A real database file in a temporary documents folder with the doubles of the
// platform services, and the PDF export run as the export screen runs it.
class BerichtFixture {
public:
    using Spalten = QList<QPair<QString, SqlValue>>;

    BerichtFixture();

    FakePlatform& plattform() { return m_plattform; }
    QString datenbankPfad() const { return m_plattform.databasePath(); }

    qint64 einfuegen(const QString& tabelle, const Spalten& spalten);
    qint64 benutzer(const Spalten& spalten);
    qint64 gemeinde(const Spalten& spalten);
    qint64 entgelt(const QString& gruppe, const QString& art, double faktor);
    // The standard catalogue of 29 pay rates; its entries get the ids 1 to 29.
    void katalog();
    qint64 dienst(qint64 benutzerId, qint64 gemeindeId, qint64 entgeltId, const QDateTime& von,
                  const QDateTime& bis);
    void ausfuehren(const QString& sql);

    struct Auswahl {
        qint64 benutzer;
        QList<qint64> gemeinden;
        std::optional<QDateTime> von = std::nullopt;
        std::optional<QDateTime> bis = std::nullopt;
    };
    // The document's bytes for the user and the ticked employers.
    QByteArray dokument(const Auswahl& auswahl) const;
    // createContent with the save-file dialog answering pfad ("" = cancel).
    QString speichern(const Auswahl& auswahl, const QString& pfad);

    static QDateTime zeit(int jahr, int monat, int tag, int stunde = 10, int minute = 0);

private:
    struct Eingaben {
        Benutzer benutzer;
        QList<BerichtGemeinde> gemeinden;
        QList<bool> auswahl;
    };
    Eingaben laden(const Auswahl& auswahl) const;

    FakePlatform m_plattform;
};
