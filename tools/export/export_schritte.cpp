#include "export_schritte.h"

#include "ausgabe_datei_dialog.h"
#include "berichte/zeitraum_gueltig.h"
#include "fehler/fehler.h"
#include "plattform/plattform.h"

#include <QFileInfo>
#include <QTextStream>

bool ExportSchritte::datenbankFehlt(const QString& pfad)
{
    // Only what is not there at all: a folder or a pipe in its place is
    // refused by the open, with a sentence that says what lies there.
    return !QFileInfo::exists(pfad);
}

std::optional<QString> ExportSchritte::zeitraumAbgelehnt(const std::optional<QDateTime>& von,
                                                         const std::optional<QDateTime>& bis)
{
    if (zeitraumGueltig(von, bis))
        return std::nullopt;
    return QStringLiteral("Zeitraum ist ungültig: --bis liegt vor --von.");
}

void ExportSchritte::ausgabeNach(const QString& pfad, const QString& datenbank)
{
    Plattform::registerSaveFileDialog(std::make_unique<AusgabeDateiDialog>(pfad, datenbank));
}

int ExportSchritte::geschrieben(const QString& meldung)
{
    QTextStream(stdout) << meldung << Qt::endl;
    return 0;
}

int ExportSchritte::nichtsGeschrieben(const QString& meldung)
{
    QTextStream(stderr) << meldung << Qt::endl;
    return 2;
}

int ExportSchritte::fehlgeschlagen(const Fehler& fehler)
{
    QString zeile = QStringLiteral("Es wurde nichts geschrieben: ") + fehler.meldung();
    if (!fehler.detail().isEmpty())
        zeile += QStringLiteral(" (") + fehler.detail() + QStringLiteral(")");
    return nichtsGeschrieben(zeile);
}
