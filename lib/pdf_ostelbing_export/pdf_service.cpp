/*
 * Turns the rows held by the export screen into one PDF with a form per ticked employer, then
 * offers it for saving. createContent first has erstelleDokument build all bytes and only then
 * opens the dialog. erstelleDokument checks its input, opens one database connection and fills a
 * single FormularWerte again for each ticked employer, with counts, minimum factor and list of
 * longer services from queries of their own. The rows passed in supply the sender, the user and
 * the employers.
 */
#include "pdf_ostelbing_export/pdf_service.h"

#include "bausteine/datum_text.h"
#include "berichte/bericht_schriften.h"
#include "berichte/zeitraum_bedingung.h"
#include "berichte/zeitraum_gueltig.h"
#include "daten/bericht_verbindung.h"
#include "fehler/fehler.h"
#include "pdf/pdf_document.h"
#include "pdf_ostelbing_export/formular_inhalt.h"
#include "pdf_ostelbing_export/pdf_service_abfragen.h"
#include "plattform/assets.h"
#include "plattform/atomic_file.h"
#include "plattform/plattform.h"
#include "programm.h"

#include <QFileInfo>
#include <algorithm>
#include <new>
#include <vector>

namespace {

PdfDocumentInfo dokumentInfo(const ResultRow& benutzer)
{
    return {QStringLiteral("Kirchenmusikalische Dienste"), benutzer["name"].toText(), Programm::kennung(),
            Programm::kennung(), QDateTime::currentDateTime()};
}

QString zeitraumText(const std::optional<QDateTime>& zeit)
{
    // An open bound becomes twelve spaces, so the form gets blank text of a fixed length instead
    // of a date.
    if (!zeit)
        return QString(12, QLatin1Char(' '));
    // The day is taken in the computer's time zone: 23:30 UTC on 1 January reads as 2 January at
    // UTC+1.
    return DatumText::yMd(zeit->toLocalTime().date());
}

// Without any service row (the screen never calls so, the export tool may)
// the sender block takes the same columns from the user's own row.
ResultRow absenderZeile(const ResultRows& dienste, const ResultRow& benutzer)
{
    if (!dienste.isEmpty())
        return dienste.first();
    // Names and values go by position, so both lists must keep the same order. The names are those
    // of the service query, where the user's "name" is called NutzerName; the list is built once
    // and shared.
    static const auto spalten = std::make_shared<const QStringList>(QStringList{
        QStringLiteral("NutzerName"), QStringLiteral("vorname"), QStringLiteral("nachname"),
        QStringLiteral("NutzerStrasse"), QStringLiteral("NutzerOrt"), QStringLiteral("pruefungsjahr")});
    return ResultRow(spalten, {benutzer["name"], benutzer["vorname"], benutzer["nachname"],
                               benutzer["strasse"], benutzer["ort"], benutzer["pruefungsjahr"]});
}

void zaehle(BerichtVerbindung& db, FormularWerte& w, qint64 benutzerId, qint64 gemeindeId,
            const ZeitraumBedingung& ab, const ZeitraumBedingung& bis)
{
    const QString keine(10, QLatin1Char('_'));
    // The caller uses w again for the next employer, and the query returns no row for a group
    // without services. Without this reset such a group would show the previous employer's count.
    // With rows A = 12 and C = 3, the form gets "12" and "3", while B and D keep the ten
    // underscores.
    w.anzahlA = w.anzahlB = w.anzahlC = w.anzahlD = keine;
    for (const ResultRow& zeile :
         db.lade(PdfServiceAbfragen::anzahlAbfrage(benutzerId, gemeindeId, ab, bis))) {
        const QString gruppe = zeile["gruppe"].toText();
        const QString anzahl = QString::number(zeile["AnzABCDid"].toInt());
        if (gruppe == QLatin1String("A"))
            w.anzahlA = anzahl;
        else if (gruppe == QLatin1String("B"))
            w.anzahlB = anzahl;
        else if (gruppe == QLatin1String("C"))
            w.anzahlC = anzahl;
        else if (gruppe == QLatin1String("D"))
            w.anzahlD = anzahl;
    }
}

std::optional<double> minimumD(BerichtVerbindung& db)
{
    const ResultRows zeilen = db.lade(PdfServiceAbfragen::minimumAbfrage());
    // MIN without GROUP BY returns one row even when no entry of group D exists, and its value is
    // then NULL. The test for NULL is therefore the one that notices a missing minimum.
    if (zeilen.isEmpty() || zeilen.first()["Minimum"].isNull())
        return std::nullopt;
    return zeilen.first()["Minimum"].toDouble();
}

ResultRows mehrdauerListe(BerichtVerbindung& db, const FormularWerte& w, qint64 benutzerId, qint64 gemeindeId,
                          const ZeitraumBedingung& ab, const ZeitraumBedingung& bis)
{
    const ResultRows zeilen =
        db.lade(PdfServiceAbfragen::mehrdauerAbfrage(benutzerId, gemeindeId, w.minimumD, ab, bis));
    // GROUP BY leaves the order to SQLite; the form lists the services by
    // start. Each start is read once, not by name in every comparison.
    std::vector<std::pair<qint64, qsizetype>> nachBeginn;
    // Pairs of start and row index are sorted, not the rows. Starts 300, 100, 200 give (300,0),
    // (100,1), (200,2), so the rows are copied in the order 1, 2, 0.
    nachBeginn.reserve(size_t(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        nachBeginn.emplace_back(zeilen[i]["datum_von"].toInt(), i);
    std::stable_sort(nachBeginn.begin(), nachBeginn.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ResultRows sortiert;
    sortiert.reserve(zeilen.size());
    for (const auto& [beginn, i] : nachBeginn)
        sortiert.append(zeilen[i]);
    return sortiert;
}

} // namespace

PdfService::PdfService(QString datenbankPfad, QWidget* dialogParent)
    : m_datenbankPfad(std::move(datenbankPfad))
    , m_dialogParent(dialogParent)
{
}

QByteArray PdfService::erstelleDokument(const ResultRows& dienste, const ResultRows& benutzer,
                                        const ResultRows& gemeinden, const QList<bool>& gemeindeAuswahl,
                                        const std::optional<QDateTime>& start,
                                        const std::optional<QDateTime>& ende)
{
    if (benutzer.isEmpty())
        throw Fehler(QStringLiteral("Der Benutzer wurde nicht gefunden."));
    bool irgendeiner = false;
    // The flags belong to the employers by index, and the list may be shorter: with three
    // employers and flags {false, true}, the third counts as not ticked. The loop below applies
    // the same rule.
    for (int i = 0; i < gemeinden.size(); ++i)
        irgendeiner = irgendeiner || (i < gemeindeAuswahl.size() && gemeindeAuswahl[i]);
    if (!irgendeiner)
        throw Fehler(QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    // An inverted period selects nothing; empty forms would look like a report.
    if (!zeitraumGueltig(start, ende))
        throw Fehler(QStringLiteral("Der Zeitraum ist ungültig: sein Ende liegt vor seinem Beginn."));

    try {
        PdfDocument dokument(berichtSchriften(), dokumentInfo(benutzer.first()));
        BerichtVerbindung db(m_datenbankPfad);

        const ZeitraumBedingung ab = ZeitraumBedingung::ab(start);
        const ZeitraumBedingung bis = ZeitraumBedingung::bis(ende);
        const qint64 benutzerId = benutzer.first()["benutzer_id"].toInt();
        const PdfPageFormat seite = PdfPageFormat::a4(63, 30);

        // Sender, user and period hold for all forms and are set once; the loop replaces the
        // employer, counts, minimum and list on each pass.
        FormularWerte w;
        w.dienst = absenderZeile(dienste, benutzer.first());
        w.benutzer = benutzer.first();
        w.zeitraumVon = zeitraumText(start);
        w.zeitraumBis = zeitraumText(ende);
        for (int i = 0; i < gemeinden.size(); ++i) {
            if (i >= gemeindeAuswahl.size() || !gemeindeAuswahl[i])
                continue;
            const qint64 gemeindeId = gemeinden[i]["gemeinde_id"].toInt();
            w.gemeinde = gemeinden[i];
            zaehle(db, w, benutzerId, gemeindeId, ab, bis);
            // Must come before mehrdauerListe, which reads w.minimumD for its comparison.
            w.minimumD = minimumD(db);
            w.mehrdauerListe = mehrdauerListe(db, w, benutzerId, gemeindeId, ab, bis);
            // The footer captures a copy of w, because the next pass overwrites w; with a
            // reference, a footer drawn later could name the wrong parish.
            dokument.addSection(seite, formularInhalt(w),
                                [w](int nr, int seiten) { return formularFusszeile(w, nr, seiten); });
        }
        return dokument.toBytes();
    } catch (const std::bad_alloc&) {
        // Only running out of memory is translated here; a Fehler from a statement or a font
        // passes through unchanged.
        throw Fehler(QStringLiteral("Für die PDF-Datei reicht der Arbeitsspeicher nicht."));
    }
}

QString PdfService::createContent(const ResultRows& dienste, const ResultRows& benutzer,
                                  const ResultRows& gemeinden, const QList<bool>& gemeindeAuswahl,
                                  const std::optional<QDateTime>& start, const std::optional<QDateTime>& ende)
{
    // Cleared before any work, so that neither a cancel nor an exception leaves the path of an
    // earlier save behind.
    m_gespeichertIn.reset();
    const QByteArray bytes = erstelleDokument(dienste, benutzer, gemeinden, gemeindeAuswahl, start, ende);
    const std::optional<QString> pfad = Plattform::saveFileDialog().save(
        m_dialogParent, QStringLiteral("Dateinamen auswählen:"), QStringLiteral("tavik_dienst.pdf"), bytes);
    // A cancel is an ordinary result, told to the caller by this text and not by an exception.
    if (!pfad)
        return QStringLiteral("Abbruch");
    m_gespeichertIn = pfad;
    return QStringLiteral("PDF-Datei in ") + *pfad + QStringLiteral(" gespeichert.");
}
