// The year's overview on small databases made from the input, with every
// figure fed by values a REAL or TEXT column may hold: huge ones, infinities,
// NaN, 2^53 and its neighbours, negative rates, raw bit patterns, km texts
// with long rows of digits. What the screen, the CSV and the PDF show is then
// either a number that reads back as one or "—", and a document is refused
// (Fehler) exactly when a figure is "—". Anything the sanitizers see (an
// llround of a value it cannot represent) is a finding.
//
// The input is read as a stream of bytes; when it runs out, every further
// byte is 0. The first byte says how many services (low 4 bits) and whether
// the PDF is made too (bits 6 and 7 both set: it is slow). Then the hourly rate, and per
// service its employer (1 byte), month (1 byte), hour factor and km. A value
// is one byte for its kind (modulo 5) and then:
//   0 one of the edge values (1 byte picks it)   1 a raw double (8 bytes)
//   2 a small integer (1 byte)   3 NULL   4 a km text (1 byte length, digits ",.")

#include "datenbank/database.h"
#include "fehler/fehler.h"
#include "fuzz_bytes.h"
#include "jahresuebersicht/jahres_csv.h"
#include "jahresuebersicht/jahres_pdf.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "plattform/assets.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

void check(bool promise)
{
    if (!promise)
        __builtin_trap();
}

SqlValue wert(FuzzBytes& ein)
{
    static const double kanten[] = {1e19,
                                    -1e19,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    9007199254740992.0,
                                    9007199254740991.0,
                                    9007199254740994.0,
                                    90071992547409.92,
                                    -20.0,
                                    0.125,
                                    0.005,
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(),
                                    -0.0};
    switch (ein.byte() % 5) {
    case 0:
        return SqlValue(kanten[ein.byte() % std::size(kanten)]);
    case 1:
        return SqlValue(ein.roh<double>());
    case 2:
        return SqlValue(qint64(int8_t(ein.byte())));
    case 3:
        return SqlValue();
    default: {
        static const char zeichen[] = "0123456789,.";
        QString text;
        for (int n = ein.byte() % 40; n > 0; --n)
            text += QLatin1Char(zeichen[ein.byte() % 12]);
        return SqlValue(text);
    }
    }
}

// A figure as the overview writes it: "—", or German digits.
void pruefeText(const QString& text, bool gruppiert)
{
    static const QRegularExpression mitPunkten(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{1,2}$"));
    static const QRegularExpression ohne(QStringLiteral("^-?\\d+,\\d{1,2}$"));
    check(text == JahresTexte::strich() || (gruppiert ? mitPunkten : ohne).match(text).hasMatch());
}

void pruefeWerte(const JahresUebersicht& u, const JahresUebersicht::Werte& w)
{
    for (const bool gruppiert : {true, false}) {
        pruefeText(JahresTexte::zahl(w.stunden, 2, gruppiert), gruppiert);
        pruefeText(JahresTexte::zahl(w.km, 1, gruppiert), gruppiert);
        pruefeText(JahresTexte::zahl(w.fahrtkosten, 2, gruppiert), gruppiert);
        if (const auto betrag = u.verguetung(w))
            pruefeText(JahresTexte::zahl(*betrag, 2, gruppiert), gruppiert);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& datei = fuzzDatenbank();
    static const QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    FuzzBytes ein(data, size);
    const uint8_t kopf = ein.byte();
    const int dienste = kopf & 0x0f;
    const bool mitPdf = (kopf & 0xc0) == 0xc0;

    QFile::remove(datei);
    {
        Database db = Database::open(datei);
        // A file made for one run: nothing of it needs to reach the disk.
        db.executeScript(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"));
        db.executeScript(schema);
        Transaction tx(db);
        db.execute(
            QStringLiteral("INSERT INTO Benutzer (benutzer_id, name, stundenSatz) VALUES (1, 'Maxi', ?)"),
            {wert(ein)});
        for (int g = 1; g <= 3; ++g) {
            db.execute(QStringLiteral("INSERT INTO Gemeinde (gemeinde_id, name) VALUES (?, ?)"),
                       {g, QStringLiteral("Gemeinde %1").arg(g)});
            db.execute(
                QStringLiteral("INSERT INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) "
                               "VALUES (?, ?, ?)"),
                {g, wert(ein), ein.byte() % 2});
        }
        for (int d = 1; d <= dienste; ++d) {
            const int gemeinde = ein.byte() % 3 + 1;
            const int monat = ein.byte() % 12 + 1;
            db.execute(QStringLiteral("INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, "
                                      "stundenFaktor) VALUES (?, 'A', 'Dienst', ?)"),
                       {d, wert(ein)});
            const qint64 von = QDateTime(QDate(2026, monat, 10), QTime(10, 0)).toMSecsSinceEpoch();
            db.execute(QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, "
                                      "datum_bis, km) VALUES (1, ?, ?, ?, ?, ?)"),
                       {gemeinde, d, von, von + 3600000, wert(ein)});
        }
        tx.commit();
    }

    const JahresUebersicht u = JahresUebersicht::lade(datei, 1, 2026);
    pruefeWerte(u, u.gesamt);
    for (const JahresUebersicht::Gemeinde& g : u.gemeinden) {
        pruefeWerte(u, g.summe);
        for (const JahresUebersicht::Werte& w : g.monate)
            pruefeWerte(u, w);
    }
    for (const JahresUebersicht::Fahrt& f : u.fahrten) {
        pruefeText(JahresTexte::zahl(f.km, 1), true);
        if (f.fahrtkosten)
            pruefeText(JahresTexte::zahl(*f.fahrtkosten, 2), true);
    }
    (void)JahresTexte::freibetrag(u);
    (void)JahresTexte::ueberschritten(u);

    const bool darstellbar = !JahresTexte::ersteUndarstellbare(u);
    for (const auto csvText : {&JahresCsv::text, &JahresCsv::dienste}) {
        try {
            const QString csv = QString::fromUtf8(csvText(u));
            check(darstellbar && !csv.contains(JahresTexte::strich()));
        } catch (const Fehler&) {
            check(!darstellbar);
        }
    }
    if (mitPdf) {
        try {
            check(!JahresPdf::dokument(u).isEmpty() && darstellbar);
        } catch (const Fehler&) {
            check(!darstellbar);
        }
    }
    return 0;
}
