#include "jahresuebersicht/jahres_texte.h"

#include "fehler/fehler.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QLocale>
#include <cmath>
#include <iterator>

std::optional<qint64> JahresTexte::einheiten(double wert, int stellen)
{
    // Every whole number up to 2^53 is a double; beyond, neither the product
    // nor its rounding is exact any more, and far beyond it llround has no
    // answer at all.
    constexpr double genau = 9007199254740992.0; // 2^53
    if (!std::isfinite(wert))
        return std::nullopt;
    // The powers a figure is shown with, without pow() for each of a
    // year's trips; pow gives exactly these values.
    static constexpr double zehner[] = {1.0, 10.0, 100.0, 1000.0};
    const double skaliert =
        wert * (stellen >= 0 && stellen < int(std::size(zehner)) ? zehner[stellen] : std::pow(10.0, stellen));
    if (!(std::fabs(skaliert) < genau))
        return std::nullopt;
    // Rounded once, in whole units of the last place, so that 0.125 € does
    // not become 0,12 € for being stored as 0.12499….
    return std::llround(skaliert);
}

QString JahresTexte::zahl(double wert, int stellen, bool gruppieren)
{
    const std::optional<qint64> einheitenWert = einheiten(wert, stellen);
    if (!einheitenWert)
        return strich();
    qint64 faktor = 1;
    for (int i = 0; i < stellen; ++i)
        faktor *= 10;
    const qint64 betrag = *einheitenWert < 0 ? -*einheitenWert : *einheitenWert;
    QLocale deutsch(QLocale::German, QLocale::Germany);
    if (!gruppieren)
        deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = deutsch.toString(betrag / faktor);
    if (*einheitenWert < 0)
        text.prepend(QLatin1Char('-'));
    if (stellen > 0)
        text += QLatin1Char(',') + QString::number(betrag % faktor).rightJustified(stellen, QLatin1Char('0'));
    return text;
}

QString JahresTexte::monat(int monat)
{
    static const char* const namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // A month outside 1 to 12 gives an empty text instead of reading past the table.
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[monat - 1]) : QString();
}

QString JahresTexte::monatKurz(int monat)
{
    static const char* const namen[] = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                                        "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[monat - 1]) : QString();
}

QString JahresTexte::freibetrag(const JahresUebersicht& u)
{
    const auto betrag = u.verguetung(u.gesamt);
    if (!betrag)
        return QStringLiteral("Ohne Stundensatz lässt sich der Übungsleiterfreibetrag von %1 nicht schätzen.")
            .arg(euro(u.freibetrag()));
    if (!einheiten(*betrag, 2))
        return QStringLiteral(
                   "Ohne darstellbare Vergütung lässt sich der Übungsleiterfreibetrag von %1 nicht "
                   "schätzen.")
            .arg(euro(u.freibetrag()));
    return QStringLiteral("%1 von %2 Übungsleiterfreibetrag (geschätzt)")
        .arg(euro(*betrag), euro(u.freibetrag()));
}

QString JahresTexte::ueberschritten(const JahresUebersicht& u)
{
    const auto betrag = u.verguetung(u.gesamt);
    if (!betrag)
        return {};
    // Compared in cents, as shown: 3.300,004 € is not over 3.300,00 €. A pay
    // that is no figure says nothing about the allowance.
    const auto cent = einheiten(*betrag, 2);
    const auto grenze = einheiten(u.freibetrag(), 2);
    if (!cent || !grenze || *cent - *grenze <= 0)
        return {};
    return QStringLiteral("Der Freibetrag ist um %1 überschritten.")
        .arg(euro(double(*cent - *grenze) / 100.0));
}

QString JahresTexte::keineZahl(int anzahl)
{
    if (anzahl <= 0)
        return {};
    if (anzahl == 1)
        return QStringLiteral("1 Kilometerangabe ist keine Zahl und zählt 0.");
    return QStringLiteral("%1 Kilometerangaben sind keine Zahl und zählen 0.").arg(anzahl);
}

QString JahresTexte::dienste(int anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Diensteinsatz") : QStringLiteral("%1 Diensteinsätze").arg(anzahl);
}

namespace {

// Every figure of the overview with what a sentence calls it, in the order
// the screen and the documents show them. A figure the overview gains is
// added here, or the documents would print its dash. The name is made only
// when it is asked for (weiter gets a callable that makes it): a year of
// 100 000 trips would otherwise write the date and place of each to find
// that every figure shows. A template, so that the walk costs a comparison
// per figure and no call through std::function.
template <typename Weiter> void jedeZahl(const JahresUebersicht& u, const Weiter& weiter)
{
    const auto werte = [&](const JahresUebersicht::Werte& w, const auto& wo) {
        const auto betrag = u.verguetung(w);
        return weiter(w.stunden, 2, [&] { return QStringLiteral("die Stunden ") + wo(); }) &&
               (!betrag || weiter(*betrag, 2, [&] { return QStringLiteral("die Vergütung ") + wo(); })) &&
               weiter(w.km, 1, [&] { return QStringLiteral("die Kilometer ") + wo(); }) &&
               (!u.mitFahrtkosten ||
                weiter(w.fahrtkosten, 2, [&] { return QStringLiteral("die Fahrtkosten ") + wo(); }));
    };
    if (!werte(u.gesamt, [] { return QStringLiteral("des ganzen Jahres"); }))
        return;
    for (const JahresUebersicht::Gemeinde& g : u.gemeinden) {
        if (!werte(g.summe, [&] { return QStringLiteral("bei %1").arg(g.name); }))
            return;
        for (int m = 0; m < 12; ++m)
            if (!werte(g.monate[m],
                       [&] { return QStringLiteral("bei %1 im %2").arg(g.name, JahresTexte::monat(m + 1)); }))
                return;
    }
    for (int m = 0; m < 12; ++m)
        if (!werte(u.monate[m], [&] { return QStringLiteral("im %1").arg(JahresTexte::monat(m + 1)); }))
            return;
    for (const JahresUebersicht::Fahrt& f : u.fahrten) {
        const auto wohin = [&] {
            return f.datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" nach ") + f.gemeinde;
        };
        const auto betrag = u.verguetung({1, f.stunden, 0.0, 0.0});
        if (!weiter(f.km, 1, [&] { return QStringLiteral("die Kilometer der Fahrt vom ") + wohin(); }) ||
            (f.fahrtkosten &&
             !weiter(*f.fahrtkosten, 2,
                     [&] { return QStringLiteral("die Fahrtkosten der Fahrt vom ") + wohin(); })) ||
            !weiter(f.stunden, 2,
                    [&] { return QStringLiteral("die Stunden des Dienstes vom ") + wohin(); }) ||
            (betrag && !weiter(*betrag, 2,
                               [&] { return QStringLiteral("die Vergütung des Dienstes vom ") + wohin(); })))
            return;
    }
}

} // namespace

std::optional<QString> JahresTexte::ersteUndarstellbare(const JahresUebersicht& u)
{
    std::optional<QString> erste;
    jedeZahl(u, [&](double wert, int stellen, const auto& was) {
        if (einheiten(wert, stellen))
            return true;
        erste = was();
        return false;
    });
    return erste;
}

QString JahresTexte::undarstellbarHinweis(const JahresUebersicht& u)
{
    if (!ersteUndarstellbare(u))
        return {};
    return QStringLiteral(
               "„%1“ steht für einen Wert, der sich nicht als Zahl zeigen lässt: ein Stundensatz, "
               "Stundenfaktor oder eine Kilometerangabe in der Datenbank ist keine gewöhnliche Zahl. "
               "PDF und CSV werden so nicht erstellt.")
        .arg(strich());
}

void JahresTexte::pruefeDarstellbar(const JahresUebersicht& u)
{
    if (const auto was = ersteUndarstellbare(u))
        throw Fehler(QStringLiteral("In der Jahresübersicht lässt sich %1 nicht als Zahl darstellen (ein "
                                    "Stundensatz, Stundenfaktor oder eine Kilometerangabe in der Datenbank "
                                    "ist keine gewöhnliche Zahl).")
                         .arg(*was));
}
