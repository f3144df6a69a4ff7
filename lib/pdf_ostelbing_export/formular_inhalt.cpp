/*
 * Turns the values of one report into the printed form: a list of PDF elements, top to bottom, and
 * a foot line for each page. formularInhalt appends the sections in print order and takes the rows
 * that need their own logic from the helpers in the unnamed namespace, the plain ones from
 * FormularBausteine. The helpers make stored values readable, with a decimal comma for numbers and
 * underscores or a drawn line where a value is missing. Lines are broken later, when the elements
 * are laid out, so the code here only decides where a break may fall. No state outlives a call;
 * the caches in mehrdauerTabelle last for one table.
 */
#include "pdf_ostelbing_export/formular_inhalt.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/datum_text.h"
#include "daten/dezimal_text.h"
#include "pdf/pdf_column.h"
#include "pdf/pdf_framed_box.h"
#include "pdf/pdf_keep_with_next.h"
#include "pdf/pdf_row.h"
#include "pdf/pdf_table.h"
#include "pdf/pdf_text.h"
#include "pdf_ostelbing_export/formular_bausteine.h"
#include "vars_und_consts.h"

#include <QDateTime>
#include <QHash>
#include <cmath>

namespace {

using B = FormularBausteine;

// The argument counts characters, not points: the printed length also depends on the style of the
// text that holds them. Having no blank inside, the underscores are one word to the layout and are
// split only when wider than a whole line.
QString unterstriche(int anzahl)
{
    return QString(anzahl, QLatin1Char('_'));
}

// The "surname, first name" form needs both parts. If either is empty, the stored name is shown
// instead, so no stray comma appears: "Muster" and "Eva" give "Muster, Eva", while "Muster"
// without a first name gives whatever benutzer.name holds.
QString absenderName(const Benutzer& benutzer)
{
    if (benutzer.vorname.isEmpty() || benutzer.nachname.isEmpty())
        return benutzer.name;
    return benutzer.nachname + QStringLiteral(", ") + benutzer.vorname;
}

// Adds two or three elements to e: the value, the blank line if leer is set, then the caption. The
// value element is added even for an empty text. The caller decides what counts as missing,
// because the text shown can be put together from other fields than the one tested.
void absenderZeile(PdfElements& e, const QString& wert, bool leer, const QString& beschriftung)
{
    e << B::textLinksbuendigGross(wert);
    if (leer)
        e << B::zeichneLinie();
    e << B::textLinksbuendig(beschriftung);
}

// abcdItems lists the levels in the form's order, "ohne Prüfung" first; any
// other stored value ("", NULL) ticks that first box.
PdfElementPtr pruefungsZeile(const QString& pruefung)
{
    // Needs a non-empty abcdItems, as first() has nothing to return otherwise. After this gewaehlt
    // is an entry of the list, so with distinct entries the loop ticks exactly one box.
    const QString gewaehlt = abcdItems.contains(pruefung) ? pruefung : abcdItems.first();
    PdfElements teile;
    for (int i = 0; i < abcdItems.size(); ++i) {
        // Four blanks part a label from the next box; the layout keeps blanks as typed. The last
        // label has no box after it and goes without them.
        const bool letzte = i + 1 == abcdItems.size();
        teile << B::checkbox(abcdItems[i] == gewaehlt)
              << PdfText::make(QStringLiteral("  ") + abcdItems[i] +
                               (letzte ? QString() : QStringLiteral("    ")));
    }
    return PdfRow::make(teile);
}

// One flowing text, so a long parish name wraps at its blanks like any other
// text, while "seit" and the date move to the next line together and the date
// is never cut.
PdfElementPtr taetigSeitZeile(const BerichtGemeinde& gemeinde)
{
    const PdfTextStyle standard;
    const PdfTextStyle unterstrichen = standard.withUnderline();
    const QString& name = gemeinde.name;
    // The stored date is read only when it is not marked as NULL; eight underscores stand in for
    // it otherwise and are underlined like a date.
    const QString datum =
        gemeinde.taetigseitNull ? unterstriche(8) : convertRawDateZumDatumMitPunkt(gemeinde.taetigseit);
    const PdfTextSpan einleitung{QStringLiteral("Ich bin bei der Kirchengemeinde "), standard.withSize(10)};
    // Both spans are kept whole and touch, so the layout sees two adjoining words and moves them
    // as one unit. The blank in "seit " offers no break, since a span kept whole is not divided at
    // its blanks.
    const PdfTextSpans seitDatum{{QStringLiteral("seit "), standard, true}, {datum, unterstrichen, true}};
    if (name.isEmpty()) {
        // The blank line for the missing name leaves no room beside it.
        return PdfColumn::make(
            {PdfRow::make({PdfText::make({einleitung}), B::zeichneLinie()}, PdfRow::Alignment::Top),
             PdfText::make(seitDatum)});
    }
    // The single blank is a span of its own that is not kept whole, so it is the place where the
    // line may wrap before "seit", and it is dropped if it does. Without it the last word of the
    // name would touch "seit" and move along with the date.
    return PdfText::make(PdfTextSpans{einleitung, {name, unterstrichen}, {QStringLiteral(" "), standard}} +
                         seitDatum);
}

PdfElementPtr beschaeftigungsKasten(const FormularWerte& w)
{
    // In the exam row the date and the drawn line share a column, which puts the line under the
    // date. It is drawn whether or not a date is stored.
    return PdfFramedBox::make(
        PdfColumn::make({
            pruefungsZeile(w.benutzer.pruefung),
            B::abstand(),
            B::textLinksbuendig(QStringLiteral("(Zutreffendes bitte ankreuzen)")),
            B::abstand(),
            PdfRow::make({B::textLinksbuendig(QStringLiteral("Abgelegt am: ")),
                          PdfColumn::make(
                              {B::textLinksbuendig(convertRawDateZumDatumMitPunkt(w.benutzer.pruefungsjahr)),
                               B::zeichneLinie()})},
                         PdfRow::Alignment::Top),
            B::abstand(),
            taetigSeitZeile(w.gemeinde),
            B::abstand(),
            B::textLinksbuendig(QStringLiteral("als OrganistIn bzw. ChorleiterIn tätig.")),
        }),
        PdfEdgeInsets::all(2), PdfAlignment::Left);
}

// The counts must come longest class first, as anzahlen[i] is printed beside dauern[i]; another
// order would put counts against the wrong duration. For "Chorprobe" and i = 1 the row reads
// "Chorprobe mit einer Dauer von mind. 60 Min." with anzahlen[1]. Each row brings its own gap, so
// the next heading needs none before it.
void chorZeilen(PdfElements& e, const QString& art, const std::array<QString, 3>& anzahlen)
{
    const QString dauern[] = {QStringLiteral("mind. 90 Min."), QStringLiteral("mind. 60 Min."),
                              QStringLiteral("weniger als 60 Min.")};
    for (int i = 0; i < 3; ++i)
        e << B::dreiSpaltenTable(QStringLiteral("*"), anzahlen[size_t(i)],
                                 art + QStringLiteral(" mit einer Dauer von ") + dauern[i])
          << B::abstand();
}

QString kilometerText(const std::optional<QString>& km)
{
    // No value gives five underscores to fill in. A stored "12.5" becomes " 12,5"; the replacement
    // works on a copy because replace() changes its string in place and the values are const.
    if (!km)
        return unterstriche(5);
    return QStringLiteral(" ") + QString(*km).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A difference of two stored factors such as 2.1 − 1.5 is 0.6000000000000001
// in binary floating point; rounding far below the factors' two decimals
// keeps the shown value at 0,6.
QString mehrdauerText(double stundenFaktor, double minimum)
{
    // For 2.1 − 1.5 the product rounds to 600000000, and dividing by 1e9 gives the double nearest
    // to 0.6, whose shortest decimal text has no tail of digits.
    const double differenz = std::round((stundenFaktor - minimum) * 1e9) / 1e9;
    return kuerzesteDezimalzahl(differenz).replace(QLatin1Char('.'), QLatin1Char(','));
}

PdfElementPtr mehrdauerTabelle(const FormularWerte& w)
{
    QList<PdfTable::Row> zeilen;
    // The second line under "Datum" holds only a blank, which the layout keeps after "\n". It
    // makes this cell two lines tall.
    zeilen << PdfTable::Row{{PdfText::make(QStringLiteral("Datum\n "))},
                            {PdfText::make(QStringLiteral("Kasualien"))},
                            {PdfText::make(QStringLiteral("Mehrdauer"))}};
    // The few kinds and extra durations, and the days, recur from row to
    // row: each text is one element, laid out once however many rows show it.
    QHash<qint64, PdfElementPtr> tage;
    QHash<QString, PdfElementPtr> arten;
    // The factor alone is enough as key, because the minimum subtracted from it is the same for
    // the whole table. Were the minimum to differ by row, it would have to be part of the key.
    QHash<double, PdfElementPtr> mehrdauern;
    // Calls erzeuge only when the key is not yet in the hash, and stores the result for later
    // rows. It returns the pointer by value, so a later insert that rearranges the hash cannot
    // invalidate what a row already holds.
    const auto einmal = [](auto& elemente, const auto& schluessel, const auto& erzeuge) {
        auto gefunden = elemente.constFind(schluessel);
        if (gefunden == elemente.cend())
            gefunden = elemente.insert(schluessel, erzeuge());
        return *gefunden;
    };
    for (const MehrdauerDienst& dienst : w.mehrdauerListe) {
        // An instant near midnight falls on different dates in different time zones, so the day is
        // taken in the report's zone. Services on the same day then share one date element through
        // the Julian day number.
        const QDate tag = w.ortszeit.tag(dienst.datumVon);
        zeilen << PdfTable::Row{
            {einmal(tage, tag.toJulianDay(),
                    [&] { return PdfText::make(DatumText::yMd(tag), PdfTextStyle{}.withSize(10)); })},
            {einmal(arten, dienst.dienstart, [&] { return PdfText::make(dienst.dienstart); })},
            {einmal(mehrdauern, dienst.stundenFaktor, [&] {
                // Without a minimum nothing is subtracted and the whole factor is shown: 2.1
                // appears as "2,1".
                return PdfText::make(mehrdauerText(dienst.stundenFaktor, w.minimumD.value_or(0.0)));
            })}};
    }
    // A gap after each column keeps the header words apart. Date and extra
    // duration keep their width; a long kind of service wraps between words.
    return PdfTable::make({PdfTable::ColumnWidth::intrinsic(), PdfTable::ColumnWidth::fitted(),
                           PdfTable::ColumnWidth::intrinsic()},
                          zeilen, PdfEdgeInsets{0, 0, 16, 0});
}

QString zeitraumImFuss(const FormularWerte& w)
{
    // Trimming makes a period bound of blanks count as missing. The two-argument arg() below fills
    // both places in one pass, so a "%2" inside the first value would not be replaced.
    const QString von = w.zeitraumVon.trimmed();
    const QString bis = w.zeitraumBis.trimmed();
    if (!von.isEmpty() && !bis.isEmpty())
        return QStringLiteral("Zeitraum %1 bis %2").arg(von, bis);
    if (!von.isEmpty())
        return QStringLiteral("Zeitraum ab ") + von;
    if (!bis.isEmpty())
        return QStringLiteral("Zeitraum bis ") + bis;
    return QStringLiteral("Zeitraum unbegrenzt");
}

} // namespace

PdfElementPtr formularFusszeile(const FormularWerte& w, int seite, int seiten)
{
    const PdfTextStyle klein = PdfTextStyle{}.withSize(8);
    const QString wer = absenderName(w.benutzer) + QStringLiteral(" · ") + w.gemeinde.name +
                        QStringLiteral(" · ") + zeitraumImFuss(w);
    // The name text takes the flexible column and can wrap there, while the page number keeps its
    // natural width. The empty middle cell belongs to the fixed 12 pt column that holds the two
    // apart.
    return PdfTable::make(
        {PdfTable::ColumnWidth::flex(), PdfTable::ColumnWidth::fixed(12), PdfTable::ColumnWidth::intrinsic()},
        {{{PdfText::make(wer, klein)},
          {},
          {PdfText::make(QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten), klein)}}});
}

PdfElements formularInhalt(const FormularWerte& w)
{
    // The order of the appends is the order on paper. Gaps are elements of their own, 12 pt unless
    // a height is given, so a section that is moved has to take its gaps along.
    PdfElements e;
    const PdfTextStyle standard;

    // Sender
    e << PdfText::make({{QStringLiteral("Absender "), standard.withSize(14).withBold()},
                        {QStringLiteral("(KirchenmusikerIn)"), standard}});
    e << B::abstand(10);
    absenderZeile(e, absenderName(w.benutzer), w.benutzer.name.isEmpty(), QStringLiteral("Name, Vorname"));
    e << B::abstand();
    absenderZeile(e, w.benutzer.strasse, w.benutzer.strasse.isEmpty(), QStringLiteral("Straße"));
    e << B::abstand();
    absenderZeile(e, w.benutzer.ort, w.benutzer.ort.isEmpty(), QStringLiteral("Wohnort"));
    e << B::abstand();

    // Title and employment
    e << B::ueberschrift(QStringLiteral("Mitteilung über geleistete kirchenmusikalische Einsätze"));
    // The boxes and labels are spaced by the blanks inside the texts, which the layout keeps;
    // trimming these strings would close up the row.
    e << PdfRow::make({PdfText::make(QStringLiteral("als  ")), B::checkbox(w.benutzer.organist),
                       PdfText::make(QStringLiteral("  OrganistIn im Nebenamt                  ")),
                       B::checkbox(w.benutzer.chorleiter),
                       PdfText::make(QStringLiteral("  ChorleiterIn im Nebenamt"))});
    e << B::abstand();
    e << B::textLinksbuendig(QStringLiteral("ununterbrochen tätig seit ") +
                             convertRawDateZumDatumMitPunkt(w.benutzer.berufstart));
    e << B::abstand();
    e << beschaeftigungsKasten(w);
    e << B::abstand(20);
    e << PdfFramedBox::make(PdfText::make(QStringLiteral("Kirchenmusikalische Dienste in der Zeit vom ") +
                                              w.zeitraumVon + QStringLiteral(" bis ") + w.zeitraumBis,
                                          standard, PdfAlignment::Center),
                            {}, PdfAlignment::Center);
    e << B::abstand();

    // 1. Organ playing
    e << B::ueberschrift(QStringLiteral("  1. Orgelspiel")) << B::abstand();
    // The leading "\n" leaves an empty first line, so the asterisk and the count stand on their
    // second line, beside a description of three lines. The rows below start on the first line.
    e << B::dreiSpaltenTable(QStringLiteral("\n*"), QStringLiteral("\n") + w.anzahlA,
                             QStringLiteral("Hauptgottesdienst mit Abendmahl\n"
                                            "Hauptgottesdienst mit anschließendem Abendmahl\n"
                                            "Hauptgottesdienst mit Taufe"));
    e << B::abstand()
      << B::dreiSpaltenTable(QStringLiteral("*"), w.anzahlB,
                             QStringLiteral("Hauptgottesdienst ohne Abendmahl\n"
                                            "Abendmahlsgottesdienst mit Beichte"));
    e << B::abstand()
      << B::dreiSpaltenTable(QStringLiteral("*"), w.anzahlC,
                             QStringLiteral("Predigt-, Tageszeiten-, Gebets-, Kinder- und\n"
                                            "Schulgottesdienst, Beichtgottesdienst ohne Abendmahl"));
    e << B::abstand()
      << B::dreiSpaltenTable(QStringLiteral("*"), w.anzahlD, QStringLiteral("Taufe, Trauung, Beerdigung"));
    e << B::abstand();

    // 2. and 3. Choir leading: the rehearsals by their measured length
    e << B::ueberschrift(QStringLiteral("  2. Leitung von Vokalchören")) << B::abstand();
    chorZeilen(e, QStringLiteral("Chorprobe"), w.vokal);
    e << B::ueberschrift(QStringLiteral("  3. Leitung von Instrumentalchören")) << B::abstand();
    chorZeilen(e, QStringLiteral("Intrumentalprobe"), w.instrumental);

    // 4. Distance
    e << B::ueberschrift(QStringLiteral("  4. Fahrtkilometer")) << B::abstand();
    // The first column holds the distance instead of an asterisk and is therefore 45 wide, not the
    // default 10.
    e << B::dreiSpaltenTable(kilometerText(w.gemeinde.km), QStringLiteral("km"),
                             QStringLiteral("Einfache Entfernung"),
                             QStringLiteral("(Angabe nur erforderlich bei einfacher Entfernung von 10 km "
                                            "und mehr zwischen Wohnort und Einsatzort)"),
                             45);
    e << B::abstand();

    // 5. Further training
    e << B::ueberschrift(QStringLiteral("  5. Fortbildung")) << B::abstand();
    // Sections 5 and 6 take nothing from w: they are fixed sentences with underscores to fill in.
    // Each printed line is its own element with a gap after it, so rewording one means dividing
    // the sentence by hand again.
    e << B::textLinksbuendig(QStringLiteral(
             "Ich erhielt im oben genannten Zeitraum Dienstbefreiung für die Teilnahme an einer"))
      << B::abstand();
    e << B::textLinksbuendig(QStringLiteral("Fortbildungsveranstaltung des (Landes)Verbandes ") +
                             unterstriche(40))
      << B::abstand();
    e << B::textLinksbuendig(QStringLiteral("in der Zeit vom ") + unterstriche(28) + QStringLiteral(" bis ") +
                             unterstriche(32))
      << B::abstand();

    // 6. Illness
    e << B::ueberschrift(QStringLiteral("  6. Krankheit")) << B::abstand();
    e << B::textLinksbuendig(QStringLiteral(
             "Im oben genannten Zeitraum konnte ich wegen krankheitsbedingter Arbeitsunfähigkeit in"))
      << B::abstand() << B::textLinksbuendig(QStringLiteral("der")) << B::abstand();
    e << B::textLinksbuendig(QStringLiteral("Zeit vom ") + unterstriche(25) + QStringLiteral(" bis ") +
                             unterstriche(22) + QStringLiteral(" meinen Dienst nicht ausüben."))
      << B::abstand();

    // 7. Special agreements
    e << B::ueberschrift(QStringLiteral("  7. Besondere Vereinbarungen mit der Kirchengemeinde"))
      << B::abstand();
    // A stored agreement is printed above the two lines of underscores, which follow in either
    // case and leave room for additions.
    if (w.gemeinde.vereinbarung)
        e << PdfText::make(*w.gemeinde.vereinbarung);
    e << B::textLinksbuendig(unterstriche(81)) << B::abstand() << B::textLinksbuendig(unterstriche(81))
      << B::abstand();

    // 8. Extra duration of casual services
    e << B::ueberschrift(QStringLiteral("  8. Mehrdauer Kasualien")) << B::abstand() << B::abstand();
    e << mehrdauerTabelle(w);
    // With no services the table above consists of its header only, and this row of underscores
    // takes the place of the entries. Its leading "\n" sets it one line lower.
    if (w.mehrdauerListe.isEmpty())
        e << B::textLinksbuendig(QStringLiteral("\n") + unterstriche(80));

    // Closing: the parish office's part stays on the page of the musician's
    // signature, so it never stands alone on a page of its own.
    e << B::abstand(35) << PdfKeepWithNext::make(B::datumUnterschrift()) << B::abstand();
    e << B::ueberschrift(QStringLiteral("Vom Pfarramt auszufüllen")) << B::abstand();
    // The confirmation stays on one page with the signature under it.
    e << PdfKeepWithNext::make(
        B::textLinksbuendig(QStringLiteral("Die oben genannten Angaben werden bestätigt")));
    // This second signature block is for the parish office; the 30 pt above it leave room to sign
    // over the underscores.
    e << B::abstand(30) << B::datumUnterschrift();
    return e;
}
