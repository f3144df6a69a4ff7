#include "excel_export/organistenabrechnung.h"

#include "bausteine/datum_text.h"
#include "berichte/export_zeitraum.h"
#include "berichte/ortszeit.h"
#include "daten/bericht_verbindung.h"
#include "excel_export/blattnamen.h"
#include "excel_export/xlsx_mappe.h"
#include "fehler/fehler.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <charconv>
#include <cmath>

namespace {

enum Spalte { A, B, C, D, E, F, G, H };

const QString unterschriftslinie(41, QLatin1Char('_'));

// The kilometres as typed, read as a decimal number with "," or "." as the
// point; the empty text is 0. Anything else stays the text it is, so nothing
// the user typed is lost.
XlsxZelle kilometer(const QString& getippt)
{
    if (getippt.trimmed().isEmpty())
        return XlsxZelle(0.0);
    QString text = getippt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double km = text.toDouble(&ok);
    if (!ok || !std::isfinite(km))
        return XlsxZelle(getippt);
    return XlsxZelle(km);
}

// A statement's kilometre texts repeat ("12", "12,5", ""): each one is read
// once. Texts that stay text are rare and read each time.
class Kilometerleser {
public:
    XlsxZelle zelle(QByteArrayView getippt)
    {
        if (const auto it = m_gelesen.constFind(QByteArray::fromRawData(getippt.data(), getippt.size()));
            it != m_gelesen.constEnd())
            return XlsxZelle(*it);
        XlsxZelle gelesen = kilometer(QString::fromUtf8(getippt));
        if (const double* km = std::get_if<double>(&gelesen.wert); km && m_gelesen.size() < 1024)
            m_gelesen.insert(getippt.toByteArray(), *km);
        return gelesen;
    }

private:
    QHash<QByteArray, double> m_gelesen;
};

// Appends the decimal digits of zahl.
void haengeZahlAn(QByteArray& text, int zahl)
{
    char ziffern[16];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
    text.append(ziffern, ende - ziffern);
}

QString zeilenRef(char spalte, int zeile)
{
    return QLatin1Char(spalte) + QString::number(zeile);
}

} // namespace

Organistenabrechnung::Organistenabrechnung(const QString& datenbankPfad, const Benutzer& benutzer,
                                           const QList<BerichtGemeinde>& gemeinden,
                                           const QList<bool>& gemeindeAuswahl,
                                           const ZeitraumBedingung& bedingungAb,
                                           const ZeitraumBedingung& bedingungBis)
    : m_datenbankPfad(datenbankPfad)
    , m_benutzer(benutzer)
    , m_gemeinden(gemeinden)
    , m_auswahl(gemeindeAuswahl)
    , m_ab(bedingungAb)
    , m_bis(bedingungBis)
{
}

QString Organistenabrechnung::monat(const ZeitraumBedingung& bedingungAb,
                                    const ZeitraumBedingung& bedingungBis)
{
    if (!bedingungAb.millisekunden() || !bedingungBis.millisekunden())
        return {};
    const ExportZeitraum zeitraum{QDateTime::fromMSecsSinceEpoch(*bedingungAb.millisekunden()),
                                  QDateTime::fromMSecsSinceEpoch(*bedingungBis.millisekunden())};
    const std::optional<QDate> erster = zeitraum.einMonat();
    return erster ? DatumText::skeleton(*erster, QStringLiteral("yMMMM")) : QString();
}

QByteArray Organistenabrechnung::erstellen() const
{
    // An inverted period selects nothing; sheets without services would look
    // like a statement.
    if (m_ab.millisekunden() && m_bis.millisekunden() && *m_bis.millisekunden() < *m_ab.millisekunden())
        throw Fehler(QStringLiteral("Der Zeitraum ist ungültig: sein Ende liegt vor seinem Beginn."));
    // No sheet "Tabelle1" is made and later removed: the workbook only ever
    // holds employer sheets, so an employer of that name keeps its sheet.
    const std::unique_ptr<XlsxMappe> mappe = XlsxMappe::neu();
    Blattnamen blattnamen;
    const Ortszeit ortszeit;
    // The statement walks the employer's services in date order, and their
    // rows lie wherever they were stored. A small file is kept whole, so that
    // no page is read twice (10 000 services, 1.2 MiB: 684 reads instead of
    // 8 137, 8 % of the time, 0.3 MiB); of a large one SQLite's 2 MiB would
    // hold too little to spare many reads (20 000 of 100 000 services: 11 463
    // instead of 19 918, within the noise) and only add to the workbook's
    // peak, which holds every cell until it is written.
    constexpr qint64 ganzBis = 2 * 1024 * 1024;
    const qint64 dateiGroesse = QFileInfo(m_datenbankPfad).size();
    const int seitenspeicher = dateiGroesse <= ganzBis ? int(dateiGroesse / 1024) + 64 : 128;
    for (int i = 0; i < m_gemeinden.size(); ++i) {
        if (!m_auswahl.value(i, false))
            continue;
        const BerichtGemeinde& gemeinde = m_gemeinden.at(i);
        XlsxBlatt& blatt = mappe->blatt(blattnamen.fuerGemeinde(gemeinde.name, gemeinde.gemeindeId));
        BerichtVerbindung db(m_datenbankPfad);
        db.setzeSeitenspeicher(seitenspeicher);
        schreibeBlock(blatt, gemeinde, db,
                      {m_benutzer.benutzerId, gemeinde.gemeindeId, m_ab, m_bis, m_nurOffene}, ortszeit);
    }
    if (mappe->blaetter().isEmpty())
        throw Fehler(QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    for (const auto& blatt : mappe->blaetter()) {
        blatt->setzeSpaltenbreite(A, 11.5);
        blatt->setzeSpaltenbreite(B, 4.5);
        blatt->setzeSpaltenbreite(C, 21.5);
        // The remarks stand there: room for a few words ("Trauung Müller",
        // "Christmette"), not a paragraph.
        blatt->setzeSpaltenbreite(D, 20.0);
        blatt->setzeSpaltenbreite(G, 10.0);
        blatt->passeSpalteAnInhaltAn(F);
    }
    return mappe->alsBytes();
}

qint64 Organistenabrechnung::jahr() const
{
    // A period within one calendar year is that year's statement, also when
    // it is made in the January after; any other period keeps today's year.
    if (m_ab.millisekunden() && m_bis.millisekunden()) {
        const int von = QDateTime::fromMSecsSinceEpoch(*m_ab.millisekunden()).date().year();
        const int bis = QDateTime::fromMSecsSinceEpoch(*m_bis.millisekunden()).date().year();
        if (von == bis)
            return von;
    }
    return QDate::currentDate().year();
}

void Organistenabrechnung::schreibeBlock(XlsxBlatt& blatt, const BerichtGemeinde& gemeinde,
                                         BerichtVerbindung& db, const DiensteAuswahl& dienste,
                                         const Ortszeit& ortszeit) const
{
    const QString& name = m_benutzer.name;
    const QString& strasse = m_benutzer.strasse;
    const QString& ort = m_benutzer.ort;
    const double stundenSatz = m_benutzer.stundensatz.value_or(0.0);
    const XlsxZelle leer(QString{});

    // A block starts on row 1 of a new sheet; a second employer with the same
    // sheet name gets its block below, after two empty rows, with the same
    // heading, merges and styles counted from its own first row.
    if (blatt.letzteZeile() > 0) {
        blatt.zeileAnhaengen({});
        blatt.zeileAnhaengen({});
    }
    const int kopf = blatt.zeileAnhaengen(
        {name, leer, leer, leer, XlsxZelle("Organistenabrechnung für:", XlsxStil::Grau)});
    blatt.zeileAnhaengen({strasse, leer, leer, leer, leer, XlsxZelle("Jahr:", XlsxStil::Grau), jahr()});
    const QString monatText = monat(m_ab, m_bis);
    blatt.zeileAnhaengen({ort, leer, leer, leer, leer, XlsxZelle("Monat:", XlsxStil::Grau),
                          monatText.isEmpty() ? XlsxZelle() : XlsxZelle(monatText)});
    blatt.zeileAnhaengen(
        {leer, leer, leer, leer, leer, XlsxZelle("Tarifgruppe:", XlsxStil::Grau), m_benutzer.pruefung});
    const int satzZeile = blatt.zeileAnhaengen({gemeinde.name, leer, leer, leer, leer,
                                                XlsxZelle("Stundensatz:", XlsxStil::Grau),
                                                XlsxZelle(stundenSatz, XlsxStil::Waehrung)});
    const std::optional<double> kilometersatz = gemeinde.fahrtkosten.kilometersatz;
    const int kmSatzZeile =
        blatt.zeileAnhaengen({leer, leer, leer, leer, leer, XlsxZelle("Kilometersatz:", XlsxStil::Grau),
                              kilometersatz ? XlsxZelle(*kilometersatz, XlsxStil::Waehrung) : XlsxZelle()});
    blatt.zeileAnhaengen({leer});
    blatt.zeileAnhaengen({"Besondere Vereinbarungen:"});
    blatt.zeileAnhaengen({gemeinde.vereinbarung.value_or(QString())});
    blatt.zeileAnhaengen({leer});
    blatt.zeileAnhaengen(
        {"Datum", "Ort", "Art des Gottesdienstes", "Anmerkung", "Stunden", "Wert", "km", "Wert"});
    blatt.verbinden(kopf, E, kopf, G, QStringLiteral("Organistenabrechnung für:"), XlsxStil::Grau);

    // The rows are written as the statement steps, cell by cell: a long
    // list is never held twice, and nothing is allocated per row.
    QByteArray satz("*G");
    haengeZahlAn(satz, satzZeile);
    // The km value: the kilometres times the rate, twice for the way there and back.
    QByteArray kmSatz("*G");
    haengeZahlAn(kmSatz, kmSatzZeile);
    if (gemeinde.fahrtkosten.hinUndZurueck)
        kmSatz.append("*2");
    Kilometerleser kilometerleser;
    QByteArray art;
    QByteArray formel;
    const int erste = blatt.letzteZeile() + 1;
    int anzahl = 0;
    double summe = 0.0;
    double fahrtkosten = 0.0;
    db.durchlaufeAbrechnung(dienste, [&](const AbrechnungsDienst& dienst) {
        const double faktor = dienst.stundenFaktor;
        const int r = blatt.neueZeile();
        if (dienst.datumVon)
            blatt.schreibe(r, A, XlsxZelle(ortszeit.tag(*dienst.datumVon)));
        art.clear();
        art.append(dienst.gruppe);
        art.append(" | ");
        art.append(dienst.dienstart);
        blatt.schreibeText(r, C, art);
        blatt.schreibe(r, E, XlsxZelle(faktor));
        formel.clear();
        formel.append("=E");
        haengeZahlAn(formel, r);
        formel.append(satz);
        blatt.schreibeFormel(r, F, formel, faktor * stundenSatz, XlsxStil::Waehrung);
        if (!dienst.bemerkung.isEmpty())
            blatt.schreibeText(r, D, dienst.bemerkung);
        const XlsxZelle km = kilometerleser.zelle(dienst.km);
        blatt.schreibe(r, G, km);
        // A km text that is no number stays as typed, and has no value.
        if (const double* strecke = std::get_if<double>(&km.wert); strecke && kilometersatz) {
            const double wert = gemeinde.fahrtkosten.fuer(*strecke);
            formel.clear();
            formel.append("=G");
            haengeZahlAn(formel, r);
            formel.append(kmSatz);
            blatt.schreibeFormel(r, H, formel, wert, XlsxStil::Waehrung);
            fahrtkosten += wert;
        }
        summe += faktor;
        ++anzahl;
    });
    const int letzte = blatt.letzteZeile();
    // The total of a column's service rows. With no service rows the range
    // would run backwards onto the total's own cell (a circular reference);
    // such a sheet simply totals 0.
    const auto spaltenSumme = [&](char spalte, double wert, XlsxStil stil) {
        if (anzahl == 0)
            return XlsxZelle(0.0, stil);
        return XlsxZelle(
            XlsxFormel{QStringLiteral("=SUM(%1:%2)").arg(zeilenRef(spalte, erste), zeilenRef(spalte, letzte)),
                       wert},
            stil);
    };
    const XlsxZelle gesamt = spaltenSumme('E', summe, XlsxStil::ZweiStellen);
    // Beside the hours their value, so the statement names the amount it asks for.
    const XlsxZelle betrag = spaltenSumme('F', summe * stundenSatz, XlsxStil::Waehrung);
    // Without a km rate column H stays empty, as the statement has always been.
    const XlsxZelle fahrt = kilometersatz ? spaltenSumme('H', fahrtkosten, XlsxStil::Waehrung) : XlsxZelle();
    blatt.zeileAnhaengen({{}, {}, {}, XlsxZelle("Summe:", XlsxStil::GrauMitte), gesamt, betrag, {}, fahrt});

    blatt.zeileAnhaengen({leer});
    blatt.zeileAnhaengen({"Für die Richtigkeit:", leer, leer, "Zur Zahlung angewiesen:"});
    blatt.zeileAnhaengen({leer});
    blatt.zeileAnhaengen({leer});
    blatt.zeileAnhaengen({unterschriftslinie, leer, leer, unterschriftslinie});
    blatt.zeileAnhaengen({"Unterschrift Organist/Organistin", leer, leer, "Unterschrift Pfarrer/Pfarrerin"});

    blatt.verbinden(kopf, A, kopf + 2, C, name + QLatin1Char('\n') + strasse + QLatin1Char('\n') + ort,
                    XlsxStil::Umbruch);
}
