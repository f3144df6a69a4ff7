#include "jahresuebersicht/jahres_csv.h"

#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QStringList>

namespace {

QString zeile(const JahresUebersicht& u, const QString& gemeinde, const QString& monat,
              const JahresUebersicht::Werte& w)
{
    const auto verguetung = u.verguetung(w);
    return QStringList{JahresCsv::feld(gemeinde),
                       monat,
                       QString::number(w.dienste),
                       JahresTexte::zahl(w.stunden, 2, false),
                       verguetung ? JahresTexte::zahl(*verguetung, 2, false) : QString(),
                       JahresTexte::zahl(w.km, 1, false)}
               .join(QLatin1Char(';')) +
           QStringLiteral("\r\n");
}

} // namespace

QString JahresCsv::feld(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString zitiert = text;
    zitiert.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + zitiert + QLatin1Char('"');
}

QByteArray JahresCsv::text(const JahresUebersicht& u)
{
    JahresTexte::pruefeDarstellbar(u);
    QString text = QStringLiteral("\uFEFFDienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer\r\n");
    for (const JahresUebersicht::Gemeinde& g : u.gemeinden) {
        for (int m = 0; m < 12; ++m)
            if (g.monate[m].dienste > 0)
                text += zeile(u, g.name, QString::number(m + 1), g.monate[m]);
        text += zeile(u, g.name, QStringLiteral("Summe"), g.summe);
    }
    text += zeile(u, QStringLiteral("Gesamt"), QString(), u.gesamt);
    return text.toUtf8();
}
