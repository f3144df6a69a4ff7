/*
 * Builds an xlsx workbook through libxlsxwriter in a temporary folder and hands it back as bytes.
 * The constructor makes the folder, opens the workbook in it and then creates the formats that the
 * sheets share. blatt() finds a sheet by its case-folded name or adds one, and callers fill it
 * through the returned reference. alsBytes() closes the workbook, which writes the file, and reads
 * that file back, so the sheets must be filled before.
 */
#include "excel_export/lxw_mappe.h"

#include "dateisystem/datei_system.h"
#include "dateisystem/stille_fehlerausgabe.h"
#include "fehler/fehler.h"
#include "plattform/datei_reste.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <xlsxwriter.h>

namespace {

QString schluessel(const QString& name)
{
    return name.toCaseFolded();
}

// Whoever holds this code (the writers' module, the export tool) makes the
// workbooks with it.
const bool angemeldet =
    (XlsxMappe::anmelden([]() -> std::unique_ptr<XlsxMappe> { return std::make_unique<LxwMappe>(); }), true);

} // namespace

LxwMappe::LxwMappe()
    : m_ordner(DateiReste::temporaererOrdner())
{
    if (!m_ordner.isValid())
        throw Fehler(QStringLiteral("Für die Excel-Datei lässt sich kein temporärer Ordner "
                                    "anlegen (%1).")
                         .arg(m_ordner.errorString()));
    m_datei = QDir(m_ordner.path()).filePath(QStringLiteral("mappe.xlsx"));
    // optionen.tmpdir points into this array, so it needs a name of its own to live until
    // workbook_new_opt() has returned.
    const QByteArray ordner = Dateisystem::bibliotheksName(m_ordner.path());
    lxw_workbook_options optionen = {};
    optionen.tmpdir = const_cast<char*>(ordner.constData());
    m_mappe = workbook_new_opt(Dateisystem::bibliotheksName(m_datei).constData(), &optionen);
    if (!m_mappe)
        throw Fehler(QStringLiteral("Die Excel-Arbeitsmappe lässt sich nicht anlegen."));
    m_formate = std::make_unique<XlsxFormate>(m_mappe);
}

LxwMappe::~LxwMappe()
{
    // A workbook given up half-way is closed into the temporary folder, which
    // goes away with it.
    if (m_mappe) {
        const StilleFehlerausgabe still;
        // The members are destroyed after this body, so m_ordner still exists while the library
        // writes into it.
        workbook_close(m_mappe);
    }
}

XlsxBlatt& LxwMappe::blatt(const QString& name)
{
    if (LxwBlatt* vorhanden = m_nachName.value(schluessel(name)))
        return *vorhanden;
    // Only the name given to the library is cleaned; the lookup key is made from the name as
    // passed.
    lxw_worksheet* neu = workbook_add_worksheet(m_mappe, XlsxBlatt::xmlTauglich(name).constData());
    if (!neu)
        throw Fehler(QStringLiteral("Das Tabellenblatt „%1“ lässt sich nicht anlegen.").arg(name));
    m_blaetter.push_back(std::make_unique<LxwBlatt>(neu, *m_formate, m_breite, name));
    m_nachName.insert(schluessel(name), m_blaetter.back().get());
    return *m_blaetter.back();
}

QByteArray LxwMappe::alsBytes()
{
    if (!m_mappe)
        throw Fehler(QStringLiteral("Die Excel-Arbeitsmappe ist schon abgeschlossen."));
    lxw_error fehler;
    int systemFehler;
    {
        const StilleFehlerausgabe still;
        // A successful call need not reset errno, so an old value could pass for the cause of this
        // failure. It is read before still is destroyed, which could change it.
        errno = 0;
        fehler = workbook_close(m_mappe);
        systemFehler = errno;
    }
    // Cleared before the error checks, so that after a throw neither the destructor nor a second
    // call closes the workbook again.
    m_mappe = nullptr;
    // The workbook is put together in the temporary folder first; a full one
    // shows as a zip or temporary-file error with errno telling why.
    if (fehler != LXW_NO_ERROR && Dateisystem::bedeutetVoll(systemFehler))
        throw Fehler(Fehler::Art::Voll, QStringLiteral("Im temporären Ordner ist kein Platz mehr frei."),
                     QString::fromUtf8(lxw_strerror(fehler)) + QStringLiteral(": ") +
                         QString::fromLocal8Bit(strerror(systemFehler)));
    if (fehler != LXW_NO_ERROR)
        throw Fehler(QStringLiteral("Die Excel-Arbeitsmappe lässt sich nicht fertigstellen (%1).")
                         .arg(QString::fromUtf8(lxw_strerror(fehler))));
    QFile datei(m_datei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die fertige Excel-Arbeitsmappe lässt sich nicht lesen (%1).")
                         .arg(datei.errorString()));
    return datei.readAll();
}

QList<XlsxBlatt*> LxwMappe::blaetter() const
{
    QList<XlsxBlatt*> liste;
    for (const auto& blatt : m_blaetter)
        liste.append(blatt.get());
    return liste;
}
