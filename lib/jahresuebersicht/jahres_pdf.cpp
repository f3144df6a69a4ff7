/*
 * Lays out a loaded year as a PDF of two sections, a summary with the monthly table and a list of
 * trips, and returns its bytes. Small helpers make styled cells, from which the section builders
 * assemble their elements; JahresPdf::dokument() hands these to the document. Page numbers run
 * across both sections, so the trips' pages are counted before the summary is added. The costs
 * column depends on mitFahrtkosten in the key figures and both tables.
 */
#include "jahresuebersicht/jahres_pdf.h"

#include "bausteine/datum_text.h"
#include "berichte/bericht_schriften.h"
#include "build_settings.h"
#include "fehler/fehler.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_paint_area.h"
#include "pdf/pdf_space.h"
#include "pdf/pdf_table.h"
#include "pdf/pdf_text.h"

#include <algorithm>
#include <new>

namespace {

using Breite = PdfTable::ColumnWidth;

// standard has to stand before fett, which is derived from it as the program starts: constants of
// one file are initialised from top to bottom.
const PdfTextStyle standard = PdfTextStyle{}.withSize(10);
const PdfTextStyle fett = standard.withBold();
const PdfTextStyle klein = PdfTextStyle{}.withSize(8);
const PdfTextStyle grau{9, false, false, false, PdfFontFamily::Theme, {0.35, 0.35, 0.35}};

PdfTable::Cell zelle(const QString& text, const PdfTextStyle& stil = standard,
                     PdfAlignment ausrichtung = PdfAlignment::Left)
{
    return {PdfText::make(text, stil), ausrichtung};
}

PdfTable::Cell zahl(const QString& text, const PdfTextStyle& stil = standard)
{
    return zelle(text, stil, PdfAlignment::Right);
}

// The short dash means that no hourly rate is stored; it is not the long one of
// JahresTexte::strich(), which stands for a value that cannot be shown.
QString verguetungText(const JahresUebersicht& u, const JahresUebersicht::Werte& w)
{
    const auto betrag = u.verguetung(w);
    return betrag ? JahresTexte::euro(*betrag) : QStringLiteral("–");
}

// A thin rule over the whole width.
PdfElementPtr linie(double breite)
{
    // The line lies at half the area's height, so that the 0.5 wide stroke stays inside it.
    return PdfPaintArea::make(breite, 1.0,
                              {{{QPointF(0, 0.5), QPointF(breite, 0.5)},
                                false,
                                {PdfPaintStyle::Mode::Stroke, {0.6, 0.6, 0.6}, 0.5}}});
}

// Two rows, names over values. Widths, names and values are kept at equal length: each gets its
// fifth entry under the same condition.
PdfElementPtr kennzahlen(const JahresUebersicht& u)
{
    const PdfTextStyle wert = PdfTextStyle{}.withSize(16).withBold();
    const auto verguetung = u.verguetung(u.gesamt);
    QList<Breite> breiten{Breite::flex(), Breite::flex(), Breite::flex(), Breite::flex()};
    PdfTable::Row namen{zelle(QStringLiteral("Diensteinsätze"), grau), zelle(QStringLiteral("Stunden"), grau),
                        zelle(QStringLiteral("Vergütung"), grau), zelle(QStringLiteral("Kilometer"), grau)};
    PdfTable::Row werte{
        zelle(QString::number(u.gesamt.dienste), wert), zelle(JahresTexte::stunden(u.gesamt.stunden), wert),
        zelle(verguetung ? JahresTexte::euro(*verguetung) : QStringLiteral("Kein Stundensatz hinterlegt"),
              verguetung ? wert : standard.withBold()),
        zelle(JahresTexte::km(u.gesamt.km), wert)};
    if (u.mitFahrtkosten) {
        breiten << Breite::flex();
        namen << zelle(QStringLiteral("Fahrtkosten"), grau);
        werte << zelle(JahresTexte::euro(u.gesamt.fahrtkosten), wert);
    }
    return PdfTable::make(breiten, {namen, werte}, {0, 2, 8, 2});
}

// The allowance as a bar: green, amber above 90 %, red above 100 %.
PdfElementPtr freibetragBalken(const JahresUebersicht& u, double breite)
{
    const double hoehe = 10.0;
    // Limited to the bar's width: 2140 of 3300 € fills 64.8 % of it, 3440 of 3300 € the whole.
    const double anteil = std::clamp(u.freibetragAnteil().value_or(0.0), 0.0, 1.0);
    // The colour needs the unlimited share, since the limited one never passes 1.0 and red would
    // not appear.
    const double roh = u.freibetragAnteil().value_or(0.0);
    const PdfColor farbe = roh > 1.0   ? PdfColor{0.78, 0.16, 0.16}
                           : roh > 0.9 ? PdfColor{0.93, 0.6, 0.0}
                                       : PdfColor{0.2, 0.6, 0.3};
    QList<PdfPaintArea::Path> pfade;
    const auto rechteck = [&](double bis, const PdfColor& c, PdfPaintStyle::Mode art) {
        pfade.append(
            {{QPointF(0, 0), QPointF(bis, 0), QPointF(bis, hoehe), QPointF(0, hoehe)}, true, {art, c, 0.5}});
    };
    // Ground, share and outline are added in this order, so that the share comes after the grey it
    // covers and the outline after both.
    rechteck(breite, {0.9, 0.9, 0.9}, PdfPaintStyle::Mode::Fill);
    // Without a rate the share is 0 and the bar stays grey.
    if (anteil > 0.0)
        rechteck(breite * anteil, farbe, PdfPaintStyle::Mode::Fill);
    rechteck(breite, {0.6, 0.6, 0.6}, PdfPaintStyle::Mode::Stroke);
    return PdfPaintArea::make(breite, hoehe, pfade);
}

// Each row is two text cells plus the cells from werte, which therefore have to match the header's
// figures in order and number. A further figure needs its place in both and in breiten.
PdfElementPtr monatsTabelle(const JahresUebersicht& u)
{
    QList<PdfTable::Row> zeilen;
    zeilen.append({zelle(QStringLiteral("Dienstgeber"), fett), zelle(QStringLiteral("Monat"), fett),
                   zahl(QStringLiteral("Dienste"), fett), zahl(QStringLiteral("Stunden"), fett),
                   zahl(QStringLiteral("Vergütung"), fett), zahl(QStringLiteral("Kilometer"), fett)});
    if (u.mitFahrtkosten)
        zeilen.first() << zahl(QStringLiteral("Fahrtkosten"), fett);
    const auto werte = [&](const JahresUebersicht::Werte& w, const PdfTextStyle& stil) {
        QList<PdfTable::Cell> zellen{zahl(QString::number(w.dienste), stil),
                                     zahl(JahresTexte::stunden(w.stunden), stil),
                                     zahl(verguetungText(u, w), stil), zahl(JahresTexte::km(w.km), stil)};
        if (u.mitFahrtkosten)
            zellen << zahl(JahresTexte::euro(w.fahrtkosten), stil);
        return zellen;
    };
    for (const JahresUebersicht::Gemeinde& g : u.gemeinden) {
        // The name stands on the employer's first printed row, which need not be January: erste
        // changes after a row is appended, not after a skipped month.
        bool erste = true;
        for (int m = 0; m < 12; ++m) {
            if (g.monate[m].dienste == 0)
                continue;
            zeilen.append(PdfTable::Row{zelle(erste ? g.name : QString()), zelle(JahresTexte::monat(m + 1))} +
                          werte(g.monate[m], standard));
            erste = false;
        }
        zeilen.append(PdfTable::Row{zelle(QString()), zelle(QStringLiteral("Summe"), fett)} +
                      werte(g.summe, fett));
    }
    zeilen.append(PdfTable::Row{zelle(QStringLiteral("Gesamt"), fett), zelle(QString())} +
                  werte(u.gesamt, fett));
    QList<Breite> breiten{Breite::flex(),      Breite::intrinsic(), Breite::intrinsic(),
                          Breite::intrinsic(), Breite::intrinsic(), Breite::intrinsic()};
    if (u.mitFahrtkosten)
        breiten << Breite::intrinsic();
    return PdfTable::make(breiten, zeilen, {0, 2, 10, 2});
}

PdfElements ersteSeite(const JahresUebersicht& u, const QDateTime& erstellt, double breite)
{
    PdfElements e;
    e << PdfText::make(QStringLiteral("Jahresübersicht %1").arg(u.jahr),
                       PdfTextStyle{}.withSize(20).withBold());
    e << PdfText::make((u.benutzer ? u.benutzer->name + QStringLiteral(" · ") : QString()) +
                           QStringLiteral("erstellt am ") +
                           DatumText::skeleton(erstellt.date(), QStringLiteral("yMMMMd")),
                       grau);
    e << PdfSpace::make(16) << kennzahlen(u) << PdfSpace::make(14);
    e << PdfText::make(QStringLiteral("Übungsleiterfreibetrag"), fett) << PdfSpace::make(4);
    e << freibetragBalken(u, breite) << PdfSpace::make(4);
    e << PdfText::make(JahresTexte::freibetrag(u), standard);
    if (const QString ueber = JahresTexte::ueberschritten(u); !ueber.isEmpty())
        e << PdfText::make(ueber, fett.withBold().withSize(10));
    e << PdfText::make(
        QStringLiteral("Geschätzt aus Stunden × Stundensatz; maßgeblich ist die Steuererklärung."), klein);
    e << PdfSpace::make(16) << PdfText::make(QStringLiteral("Dienste je Dienstgeber und Monat"), fett)
      << PdfSpace::make(4) << linie(breite) << monatsTabelle(u);
    return e;
}

// Lists the trips in the order the overview holds them. The last row takes its sums from gesamt
// instead of adding up the printed figures, so the two can differ in the last place: two trips of
// 2.504 € print as 2,50 € each and as 5,01 € together.
PdfElements fahrtenSeiten(const JahresUebersicht& u, double breite)
{
    PdfElements e;
    e << PdfText::make(QStringLiteral("Fahrten %1").arg(u.jahr), PdfTextStyle{}.withSize(16).withBold());
    if (const QString hinweis = JahresTexte::keineZahl(u.keineZahl); !hinweis.isEmpty())
        e << PdfText::make(hinweis, standard);
    e << PdfSpace::make(8);
    QList<PdfTable::Row> zeilen;
    zeilen.append({zelle(QStringLiteral("Datum"), fett), zelle(QStringLiteral("Dienstgeber"), fett),
                   zelle(QStringLiteral("Art des Dienstes"), fett), zahl(QStringLiteral("km"), fett)});
    if (u.mitFahrtkosten)
        zeilen.first() << zahl(QStringLiteral("Fahrtkosten"), fett);
    const PdfTextStyle markiert{10, false, true, false, PdfFontFamily::Theme, {0.7, 0.1, 0.1}};
    for (const JahresUebersicht::Fahrt& f : u.fahrten) {
        // A distance that could not be read is printed as stored, with the note that it counts 0,
        // so that the reader can find the entry: a kmText of viel gives „viel“ zählt 0.
        const PdfTable::Cell km =
            f.keineZahl ? zahl(QStringLiteral("„%1“ zählt 0").arg(f.kmText.value_or(QString())), markiert)
                        : zahl(JahresTexte::km(f.km));
        zeilen.append({zelle(DatumText::yMd(f.datum)), zelle(f.gemeinde),
                       zelle(f.gruppe + QStringLiteral(" | ") + f.artDesDienstes), km});
        // An employer without a km rate leaves the cell empty, which is not the same as 0,00 €.
        // The cell itself is still added, so that the row keeps its fifth column.
        if (u.mitFahrtkosten)
            zeilen.last() << zahl(f.fahrtkosten ? JahresTexte::euro(*f.fahrtkosten) : QString());
    }
    zeilen.append({zelle(QStringLiteral("Summe"), fett), zelle(QString()), zelle(QString()),
                   zahl(JahresTexte::km(u.gesamt.km), fett)});
    QList<Breite> breiten{Breite::intrinsic(), Breite::fitted(), Breite::flex(), Breite::intrinsic()};
    if (u.mitFahrtkosten) {
        zeilen.last() << zahl(JahresTexte::euro(u.gesamt.fahrtkosten), fett);
        breiten << Breite::intrinsic();
    }
    e << linie(breite) << PdfTable::make(breiten, zeilen, {0, 2, 10, 2});
    return e;
}

// seite and seiten are numbers for the whole document; the callers convert them from those of a
// section. The empty middle cell keeps name and page number apart.
PdfElementPtr fusszeile(const JahresUebersicht& u, int seite, int seiten)
{
    const QString wer = QStringLiteral("Jahresübersicht %1").arg(u.jahr) +
                        (u.benutzer ? QStringLiteral(" · ") + u.benutzer->name : QString());
    return PdfTable::make(
        {Breite::flex(), Breite::fixed(12), Breite::intrinsic()},
        {{zelle(wer, klein), {}, zelle(QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten), klein)}});
}

} // namespace

QByteArray JahresPdf::dokument(const JahresUebersicht& u, const QDateTime& erstellt)
{
    // Done before any layout, so that a figure that cannot be shown ends in a Fehler and not as a
    // dash on paper.
    JahresTexte::pruefeDarstellbar(u);
    try {
        const QString entwickler =
            QStringLiteral(TAVIK_DEVELOPER_FIRSTNAME " " TAVIK_DEVELOPER_SURNAME).trimmed();
        PdfDocument dokument(berichtSchriften(),
                             {QStringLiteral("Jahresübersicht %1").arg(u.jahr),
                              u.benutzer ? u.benutzer->name : QString(), entwickler, entwickler, erstellt});
        const PdfPageFormat format = PdfPageFormat::a4(56, 42);
        const PdfElements erste = ersteSeite(u, erstellt, format.contentWidth());
        const PdfElements fahrten = fahrtenSeiten(u, format.contentWidth());
        // Pages count through the whole document: the trips' pages are
        // counted before the first section is laid out.
        const auto ohneZahl = [&](int, int) { return fusszeile(u, 99, 99); };
        // The total is not known yet, so the count runs with 99 in the footer. It has to get the
        // same format and elements as the later addSection(), or the total on the summary's pages
        // would be wrong.
        const int fahrtSeiten = dokument.sectionPageCount(format, fahrten, ohneZahl);
        // With one summary page and three trip pages this prints Seite 1 von 4.
        dokument.addSection(format, erste,
                            [&](int seite, int seiten) { return fusszeile(u, seite, seiten + fahrtSeiten); });
        // Read between the two sections, so that it holds the number of pages before the trips. In
        // the example it is 1, and the trips' pages become 2 to 4 of 4.
        const int davor = dokument.pageCount();
        dokument.addSection(format, fahrten, [&](int seite, int seiten) {
            return fusszeile(u, davor + seite, davor + seiten);
        });
        return dokument.toBytes();
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes a Fehler with a sentence for the user; a Fehler thrown
        // inside passes through, as it is no bad_alloc.
        throw Fehler(QStringLiteral("Für die PDF-Datei reicht der Arbeitsspeicher nicht."));
    }
}
