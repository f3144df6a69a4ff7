/*
 * Fills a database file with the rows a report needs and runs the PDF export on it. The typed
 * insert methods all go through einfuegen and return the new row's id, which dienst takes for its
 * references. dokument and speichern read their input back through laden, so rows must be written
 * before they are called.
 */
#include "bericht_fixture.h"

#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"

#include <QStringList>

BerichtFixture::BerichtFixture()
{
    // The tables must exist before the first insert, so a new fixture is ready for use at once.
    m_plattform.createSchema();
}

qint64 BerichtFixture::einfuegen(const QString& tabelle, const Spalten& spalten)
{
    QStringList namen;
    QStringList platzhalter;
    SqlValues werte;
    // Builds three lists in step. The columns gruppe and stundenFaktor give "gruppe,
    // stundenFaktor", "?, ?" and their two values in the same order.
    for (const auto& [name, wert] : spalten) {
        namen << name;
        platzhalter << QStringLiteral("?");
        werte << wert;
    }
    Database db = Database::open(datenbankPfad());
    // Only table and column names become part of the statement's text. The values are bound, so
    // quotes in them need no escaping.
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabelle, namen.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
               werte);
    // Asked on the connection that made the insert, because SQLite keeps this id per connection.
    return db.lastInsertId();
}

qint64 BerichtFixture::benutzer(const Spalten& spalten)
{
    return einfuegen(QStringLiteral("Benutzer"), spalten);
}

qint64 BerichtFixture::gemeinde(const Spalten& spalten)
{
    return einfuegen(QStringLiteral("Gemeinde"), spalten);
}

qint64 BerichtFixture::entgelt(const QString& gruppe, const QString& art, double faktor)
{
    return einfuegen(QStringLiteral("EntgeltTabelle"), {{QStringLiteral("gruppe"), gruppe},
                                                        {QStringLiteral("artDesDienstes"), art},
                                                        {QStringLiteral("stundenFaktor"), faktor},
                                                        {QStringLiteral("entgeltDefault"), 0}});
}

void BerichtFixture::katalog()
{
    // The program's own catalogue, as "Import" on the home screen writes it.
    EntgeltDaten(datenbankPfad()).addEntgelltList();
}

qint64 BerichtFixture::dienst(qint64 benutzerId, qint64 gemeindeId, qint64 entgeltId, const QDateTime& von,
                              const QDateTime& bis)
{
    // Times are stored as milliseconds since the epoch, and stundenGenau is the difference: 10:00
    // to 11:30 gives 5400000.
    return einfuegen(QStringLiteral("Dienste"), {{QStringLiteral("benutzer_id"), benutzerId},
                                                 {QStringLiteral("gemeinde_id"), gemeindeId},
                                                 {QStringLiteral("entgelt_id"), entgeltId},
                                                 {QStringLiteral("datum_von"), von.toMSecsSinceEpoch()},
                                                 {QStringLiteral("datum_bis"), bis.toMSecsSinceEpoch()},
                                                 {QStringLiteral("stundenGenau"), von.msecsTo(bis)},
                                                 {QStringLiteral("km"), QStringLiteral("")},
                                                 {QStringLiteral("bemerkung"), QStringLiteral("")}});
}

void BerichtFixture::ausfuehren(const QString& sql)
{
    Database::open(datenbankPfad()).executeScript(sql);
}

BerichtFixture::Eingaben BerichtFixture::laden(const Auswahl& auswahl) const
{
    const PdfExportDaten daten(datenbankPfad());
    // The user must exist, as value() is taken without a check. The ticks start empty and are
    // added below.
    Eingaben e{daten.getBenutzerData(auswahl.benutzer).value(), daten.getGemeindeData(auswahl.benutzer), {}};
    // Adds one tick per loaded employer, in the same order. Employers 1, 2, 3 with a choice of 3
    // and 1 give true, false, true, and a chosen id that was not loaded has no effect.
    for (const BerichtGemeinde& gemeinde : e.gemeinden)
        e.auswahl << auswahl.gemeinden.contains(gemeinde.gemeindeId);
    return e;
}

QByteArray BerichtFixture::dokument(const Auswahl& auswahl) const
{
    const Eingaben e = laden(auswahl);
    return PdfService(datenbankPfad())
        .erstelleDokument(e.benutzer, e.gemeinden, e.auswahl, auswahl.von, auswahl.bis);
}

QString BerichtFixture::speichern(const Auswahl& auswahl, const QString& pfad)
{
    const Eingaben e = laden(auswahl);
    // The answer must be in place before createContent asks the dialog for a file name.
    m_plattform.saveFileDialog().setNextFileName(pfad);
    return PdfService(datenbankPfad())
        .createContent(e.benutzer, e.gemeinden, e.auswahl, auswahl.von, auswahl.bis);
}

QDateTime BerichtFixture::zeit(int jahr, int monat, int tag, int stunde, int minute)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
}
