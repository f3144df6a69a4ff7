/*
 * Replaces the target file, runs the schema script and inserts musician, employers and services
 * inside one transaction. A single generator with a fixed seed drives the random choices, so
 * adding, dropping or reordering a draw changes every service after it. The pay rates come last,
 * through a separate object that is given only the path.
 */
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QTimeZone>

// Writes a database for the report comparisons: one musician, the given
// number of employers, the standard pay rates and the given number of
// services on random days of the ten years 2015 to 2024, at local times
// between 8:00 and 19:45. The same arguments always give the same file.
//
//   berichte-datenbank DATEI DIENSTE DIENSTGEBER
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    bool ok1 = false;
    bool ok2 = false;
    const int dienste = argumente.value(2).toInt(&ok1);
    const int gemeinden = argumente.value(3).toInt(&ok2);
    // A missing argument reads as an empty string and fails toInt. The size of 4 counts the
    // program name. At least one employer is needed because the count becomes a divisor in
    // naechste.
    if (argumente.size() != 4 || !ok1 || !ok2 || dienste < 0 || gemeinden < 1) {
        QTextStream(stderr) << "Aufruf: berichte-datenbank DATEI DIENSTE DIENSTGEBER\n";
        return 2;
    }
    const QString pfad = argumente.at(1);
    QFile::remove(pfad);
    {
        Database db = Database::open(pfad);
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        Transaction tx(db);
        // The services below name benutzer_id 1 outright, so they rely on this being the first row
        // of a fresh table.
        db.execute(QStringLiteral("INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, "
                                  "organist, pruefung, stufe, stundenSatz, pruefungsjahr, berufstart, "
                                  "telefon, email, bemerkung, sonstiges, benutzer_default) VALUES "
                                  "('amuster', 'Anna', 'Muster', 'Kirchweg 3', '12345 Lindmoos', 0, 1, "
                                  "'C-Prüfung', 4, 20.5, 20090615, 20100901, '', '', '', '', 1)"));
        PreparedStatement gemeinde = db.prepare(
            QStringLiteral("INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, "
                           "taetigseit, taetigals, vereinbarung, bemerkung, sonstiges, gemeindedefault) "
                           "VALUES (?, '', '', ?, '', '', '', 20120101, '', ?, '', '', ?)"));
        for (int g = 1; g <= gemeinden; ++g)
            gemeinde.execute({QStringLiteral("St. Petri %1").arg(g), g % 3 ? QStringLiteral("12,5") : "7",
                              QStringLiteral("Fahrtkosten nach Vereinbarung"), g == 1 ? 1 : 0});
        gemeinde.release();

        PreparedStatement dienst = db.prepare(QStringLiteral(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "km, bemerkung) VALUES (1, ?, ?, ?, ?, ?, ?, ?)"));
        const QDate erster(2015, 1, 1);
        // The end date is exclusive: 3653 days, so the offsets 0 to 3652 stop at 31 December 2024.
        const int tage = int(erster.daysTo(QDate(2025, 1, 1)));
        const QString kilometer[] = {QString(), QStringLiteral("12,5"), QStringLiteral("7"),
                                     QStringLiteral("3.5")};
        quint64 zufall = 20240331;
        // Returns 0 to grenze - 1. The low bits of such a generator repeat after short periods,
        // hence the shift by 33 before the remainder is taken.
        const auto naechste = [&zufall](quint32 grenze) {
            zufall = zufall * 6364136223846793005ULL + 1442695040888963407ULL;
            return quint32((zufall >> 33) % grenze);
        };
        for (int i = 0; i < dienste; ++i) {
            const QDate tag = erster.addDays(naechste(quint32(tage)));
            const QTime zeit(8 + int(naechste(12)), 15 * int(naechste(4)));
            const qint64 von = QDateTime(tag, zeit).toMSecsSinceEpoch();
            // Half an hour plus 0 to 6 quarters, so 30 to 120 minutes, in milliseconds.
            const qint64 dauer = (30 + 15 * qint64(naechste(7))) * 60000;
            dienst.execute({1 + int(naechste(quint32(gemeinden))), 1 + int(naechste(29)), von, von + dauer,
                            dauer, kilometer[naechste(4)], QStringLiteral("Bemerkung")});
        }
        dienst.release();
        tx.commit();
    }
    // Placed after the block so that the transaction is committed and db is gone before the same
    // file is used again.
    EntgeltDaten(pfad).addEntgelltList();
    return 0;
}
