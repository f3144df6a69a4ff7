#include "export_commands.h"
#include "export_schritte.h"
#include "fehler/fehler.h"
#include "jahresuebersicht/jahres_csv.h"
#include "jahresuebersicht/jahres_pdf.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "plattform/plattform.h"

#include <QDir>
#include <QFileInfo>

// Writes the year's overview of the user, as CSV or PDF by the extension of
// --out, or with --dienste the year's services one per row, exactly as the
// screen saves them. A year without services gives the
// overview with zeros: that is the year's answer, not a failure.
int runJahrExport(const ExportArguments& argumente)
{
    if (ExportSchritte::datenbankFehlt(argumente.datenbank))
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(argumente.datenbank));
    const bool pdf = argumente.ausgabe.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    try {
        const JahresUebersicht u =
            JahresUebersicht::lade(argumente.datenbank, argumente.benutzer, argumente.jahr);
        if (!u.benutzer)
            return ExportSchritte::nichtsGeschrieben(
                QStringLiteral("Einen Benutzer mit der Nummer %1 gibt es nicht.").arg(argumente.benutzer));
        const QByteArray bytes = pdf                 ? JahresPdf::dokument(u)
                                 : argumente.dienste ? JahresCsv::dienste(u)
                                                     : JahresCsv::text(u);
        ExportSchritte::ausgabeNach(argumente.ausgabe, argumente.datenbank);
        const auto pfad = Plattform::saveFileDialog().save(nullptr, QStringLiteral("Dateinamen auswählen:"),
                                                           QFileInfo(argumente.ausgabe).fileName(), bytes);
        if (!pfad)
            return ExportSchritte::nichtsGeschrieben(QStringLiteral("Abbruch"));
        return ExportSchritte::geschrieben((pdf ? QStringLiteral("PDF") : QStringLiteral("CSV")) +
                                           QStringLiteral("-Datei in ") + QDir::toNativeSeparators(*pfad) +
                                           QStringLiteral(" gespeichert."));
    } catch (const Fehler& e) {
        return ExportSchritte::fehlgeschlagen(e);
    }
}
