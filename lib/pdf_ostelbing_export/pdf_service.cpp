/*
 * Builds the report in memory and then hands the finished bytes to the save dialog, so a failure
 * while building comes before any question to the user. erstelleDokument checks the selection and
 * the period, opens one database connection and adds one section per ticked employer. A single
 * FormularWerte is refilled for each of them: the user and the period stay, while counts, choir
 * figures and the list of extra durations are replaced. createContent wraps this with the dialog
 * and remembers the path for gespeichertIn.
 */
#include "pdf_ostelbing_export/pdf_service.h"

#include "bausteine/datum_text.h"
#include "berichte/bericht_schriften.h"
#include "berichte/zeitraum_gueltig.h"
#include "daten/bericht_verbindung.h"
#include "fehler/fehler.h"
#include "pdf/pdf_document.h"
#include "pdf_ostelbing_export/formular_inhalt.h"
#include "plattform/assets.h"
#include "plattform/atomic_file.h"
#include "plattform/plattform.h"
#include "programm.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <new>

namespace {

PdfDocumentInfo dokumentInfo(const Benutzer& benutzer)
{
    return {QStringLiteral("Kirchenmusikalische Dienste"), benutzer.name, Programm::kennung(),
            Programm::kennung(), QDateTime::currentDateTime()};
}

// An open end of the period becomes twelve spaces. A given time prints as its local day: 23:30 UTC
// on 31 May is already 1 June in German summer time.
QString zeitraumText(const std::optional<QDateTime>& zeit)
{
    if (!zeit)
        return QString(12, QLatin1Char(' '));
    return DatumText::yMd(zeit->toLocalTime().date());
}

// A count of 0 is a blank, as the form draws it in every section.
QString anzahlText(qint64 anzahl)
{
    return anzahl > 0 ? QString::number(anzahl) : QString(10, QLatin1Char('_'));
}

void zaehle(BerichtVerbindung& db, FormularWerte& w, const DiensteAuswahl& auswahl)
{
    const QString keine = anzahlText(0);
    // The query returns no row for a group without services, so all four start as blanks. This
    // also clears the previous employer's counts, as w is reused.
    w.anzahlA = w.anzahlB = w.anzahlC = w.anzahlD = keine;
    for (const GruppenAnzahl& zeile : db.gruppenAnzahlen(auswahl)) {
        const QString& gruppe = zeile.gruppe;
        const QString anzahl = QString::number(zeile.anzahl);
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

// Same reset as in zaehle, for three duration classes per choir group. A row V with 2, 0 and 1
// fills vokal with "2", ten underscores and "1"; rows of other groups are skipped.
void zaehleChoere(BerichtVerbindung& db, FormularWerte& w, const DiensteAuswahl& auswahl)
{
    w.vokal.fill(anzahlText(0));
    w.instrumental.fill(anzahlText(0));
    for (const ChorAnzahl& zeile : db.chorAnzahlen(auswahl)) {
        std::array<QString, 3>* ziel = zeile.gruppe == QLatin1String("V")   ? &w.vokal
                                       : zeile.gruppe == QLatin1String("I") ? &w.instrumental
                                                                            : nullptr;
        if (ziel)
            *ziel = {anzahlText(zeile.mind90), anzahlText(zeile.mind60), anzahlText(zeile.unter60)};
    }
}

// Reads w.minimumD, so the caller must set it first.
QList<MehrdauerDienst> mehrdauerListe(BerichtVerbindung& db, const FormularWerte& w,
                                      const DiensteAuswahl& auswahl)
{
    QList<MehrdauerDienst> dienste = db.mehrdauerDienste(auswahl, w.minimumD);
    // GROUP BY leaves the order to SQLite; the form lists the services by start.
    std::stable_sort(dienste.begin(), dienste.end(), [](const MehrdauerDienst& a, const MehrdauerDienst& b) {
        return a.datumVon < b.datumVon;
    });
    return dienste;
}

} // namespace

PdfService::PdfService(QString datenbankPfad, QWidget* dialogParent)
    : m_datenbankPfad(std::move(datenbankPfad))
    , m_dialogParent(dialogParent)
{
}

QByteArray PdfService::erstelleDokument(const Benutzer& benutzer, const QList<BerichtGemeinde>& gemeinden,
                                        const QList<bool>& gemeindeAuswahl,
                                        const std::optional<QDateTime>& start,
                                        const std::optional<QDateTime>& ende)
{
    // An employer without a flag counts as not ticked, here and in the loop below: with three
    // employers and the flags {false, true}, only the second gets a form.
    bool irgendeiner = false;
    for (int i = 0; i < gemeinden.size(); ++i)
        irgendeiner = irgendeiner || (i < gemeindeAuswahl.size() && gemeindeAuswahl[i]);
    if (!irgendeiner)
        throw Fehler(QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    // An inverted period selects nothing; empty forms would look like a report.
    if (!zeitraumGueltig(start, ende))
        throw Fehler(QStringLiteral("Der Zeitraum ist ungültig: sein Ende liegt vor seinem Beginn."));

    // Only running out of memory is translated here; a Fehler from the fonts, the database or the
    // document passes through unchanged.
    try {
        PdfDocument dokument(berichtSchriften(), dokumentInfo(benutzer));
        BerichtVerbindung db(m_datenbankPfad);

        DiensteAuswahl auswahl;
        auswahl.benutzerId = benutzer.benutzerId;
        auswahl.ab = ZeitraumBedingung::ab(start);
        auswahl.bis = ZeitraumBedingung::bis(ende);
        auswahl.nurOffene = m_nurOffene;

        const PdfPageFormat seite = PdfPageFormat::a4(63, 30);

        FormularWerte w;
        w.benutzer = benutzer;
        w.zeitraumVon = zeitraumText(start);
        w.zeitraumBis = zeitraumText(ende);
        for (int i = 0; i < gemeinden.size(); ++i) {
            if (i >= gemeindeAuswahl.size() || !gemeindeAuswahl[i])
                continue;
            w.gemeinde = gemeinden[i];
            auswahl.gemeindeId = w.gemeinde.gemeindeId;
            zaehle(db, w, auswahl);
            zaehleChoere(db, w, auswahl);
            w.minimumD = db.minimumD();
            // Must follow the assignment of minimumD, which is the threshold the query compares
            // against.
            w.mehrdauerListe = mehrdauerListe(db, w, auswahl);
            // The footer function holds its own copy of w. With a reference, a footer drawn after
            // the next pass, or after this function returned, would read another employer's values
            // or a dead object.
            dokument.addSection(seite, formularInhalt(w),
                                [w](int nr, int seiten) { return formularFusszeile(w, nr, seiten); });
        }
        return dokument.toBytes();
    } catch (const std::bad_alloc&) {
        throw Fehler(QStringLiteral("Für die PDF-Datei reicht der Arbeitsspeicher nicht."));
    }
}

QString PdfService::createContent(const Benutzer& benutzer, const QList<BerichtGemeinde>& gemeinden,
                                  const QList<bool>& gemeindeAuswahl, const std::optional<QDateTime>& start,
                                  const std::optional<QDateTime>& ende)
{
    // Cleared before anything can throw, so that after a failure or a cancel gespeichertIn does
    // not name the file of an earlier call.
    m_gespeichertIn.reset();
    const QByteArray bytes = erstelleDokument(benutzer, gemeinden, gemeindeAuswahl, start, ende);
    const std::optional<QString> pfad = Plattform::saveFileDialog().save(
        m_dialogParent, QStringLiteral("Dateinamen auswählen:"), m_vorschlag, bytes);
    if (!pfad)
        return QStringLiteral("Abbruch");
    m_gespeichertIn = pfad;
    return QStringLiteral("PDF-Datei in ") + QDir::toNativeSeparators(*pfad) +
           QStringLiteral(" gespeichert.");
}
