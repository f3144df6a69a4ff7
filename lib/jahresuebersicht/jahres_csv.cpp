/*
 * Writes a loaded year as CSV bytes, once as totals per employer and month and once with one row
 * per service. Both writers first let JahresTexte refuse figures it cannot show, then append rows
 * to one string and encode it as UTF-8 at the end. Free text goes through feld(), while amounts
 * come from JahresTexte::zahl without grouping.
 */
#include "jahresuebersicht/jahres_csv.h"

#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QDateTime>
#include <QStringList>

namespace {

// The caller decides what stands in the month column: 1 to 12, Summe or nothing. It is written
// unescaped, so it must hold no separator.
QString zeile(const JahresUebersicht& u, const QString& gemeinde, const QString& monat,
              const JahresUebersicht::Werte& w)
{
    const auto verguetung = u.verguetung(w);
    QStringList felder{JahresCsv::feld(gemeinde),
                       monat,
                       QString::number(w.dienste),
                       JahresTexte::zahl(w.stunden, 2, false),
                       verguetung ? JahresTexte::zahl(*verguetung, 2, false) : QString(),
                       JahresTexte::zahl(w.km, 1, false)};
    // Has to follow the same flag as the header in text(), or the rows would not match its
    // columns.
    if (u.mitFahrtkosten)
        felder << JahresTexte::zahl(w.fahrtkosten, 2, false);
    return felder.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString uhrzeit(qint64 millisekunden)
{
    return QDateTime::fromMSecsSinceEpoch(millisekunden)
        .toLocalTime()
        .time()
        .toString(QStringLiteral("HH:mm"));
}

// The end as a time on the start's day, with its date on any other.
QString endeText(const JahresUebersicht::Fahrt& f)
{
    if (!f.ende)
        return {};
    // Compared as local days: a service from 22:00 to 01:00 gets its end date, one from 18:00 to
    // 19:00 just the time.
    const QDateTime ende = QDateTime::fromMSecsSinceEpoch(*f.ende).toLocalTime();
    if (ende.date() == f.datum)
        return uhrzeit(*f.ende);
    return ende.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

QString JahresCsv::feld(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Quotes inside are doubled before the outer pair is added, so that the outer ones stay
    // single: a;"b" becomes "a;""b""".
    QString zitiert = text;
    zitiert.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + zitiert + QLatin1Char('"');
}

QByteArray JahresCsv::text(const JahresUebersicht& u)
{
    JahresTexte::pruefeDarstellbar(u);
    QString text = QStringLiteral("\uFEFFDienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer") +
                   (u.mitFahrtkosten ? QStringLiteral(";Fahrtkosten\r\n") : QStringLiteral("\r\n"));
    for (const JahresUebersicht::Gemeinde& g : u.gemeinden) {
        for (int m = 0; m < 12; ++m)
            if (g.monate[m].dienste > 0)
                text += zeile(u, g.name, QString::number(m + 1), g.monate[m]);
        text += zeile(u, g.name, QStringLiteral("Summe"), g.summe);
    }
    text += zeile(u, QStringLiteral("Gesamt"), QString(), u.gesamt);
    return text.toUtf8();
}

QByteArray JahresCsv::dienste(const JahresUebersicht& u)
{
    JahresTexte::pruefeDarstellbar(u);
    QString text = QStringLiteral("\uFEFFDatum;Beginn;Ende;Dienstgeber;Art des Dienstes;Stunden;Vergütung;"
                                  "Kilometer;Fahrtkosten;Bemerkung\r\n");
    for (const JahresUebersicht::Fahrt& f : u.fahrten) {
        // The Werte of this one service; verguetung() reads just the hours, so distance and costs
        // can stay 0.
        const auto verguetung = u.verguetung({1, f.stunden, 0.0, 0.0});
        // Fahrtkosten has its column here whatever mitFahrtkosten says, so each row has ten
        // fields.
        text += QStringList{f.datum.toString(QStringLiteral("dd.MM.yyyy")),
                            uhrzeit(f.beginn),
                            endeText(f),
                            feld(f.gemeinde),
                            feld(f.gruppe + QStringLiteral(" | ") + f.artDesDienstes),
                            JahresTexte::zahl(f.stunden, 2, false),
                            verguetung ? JahresTexte::zahl(*verguetung, 2, false) : QString(),
                            JahresTexte::zahl(f.km, 1, false),
                            f.fahrtkosten ? JahresTexte::zahl(*f.fahrtkosten, 2, false) : QString(),
                            feld(f.bemerkung)}
                    .join(QLatin1Char(';')) +
                QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
