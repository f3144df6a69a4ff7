/*
 * Recognises leftovers by name, kind and owner, and deletes them. The folder pattern has to match
 * the names made from temporaererOrdner, or old folders would stay for good.
 */
#include "plattform/datei_reste.h"

#include "dateisystem/datei_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The backup's and restore's temporary database (with its journals) and the
// atomic writer's temporary document.
const QRegularExpression& dateiMuster()
{
    // The second alternative takes names such as ".bericht.pdf.tavik-1x9k.tmp", the first
    // ".tavikdienste-4f2.tmp-wal".
    static const QRegularExpression muster(
        QStringLiteral(R"(^\.(tavikdienste-[0-9a-z]+\.tmp(-journal|-wal|-shm)?|.+\.tavik-[0-9a-z]+\.tmp)$)"));
    return muster;
}

const QRegularExpression& ordnerMuster()
{
    // The capture is the process id, which aufraeumen uses to spare folders of running processes.
    static const QRegularExpression muster(QStringLiteral(R"(^tavikdienste-(\d+)-[A-Za-z0-9]{6}$)"));
    return muster;
}

// A symbolic link is reported as a link, not as a file, and so is left alone.
bool eigeneGewoehnlicheDatei(const QString& pfad)
{
    const Dateisystem::Angaben a = Dateisystem::ansehen(pfad);
    return a.art == Dateisystem::Art::Datei && a.eigene;
}

bool eigenerOrdner(const QString& pfad)
{
    const Dateisystem::Angaben a = Dateisystem::ansehen(pfad);
    return a.art == Dateisystem::Art::Ordner && a.eigene;
}

} // namespace

QString DateiReste::temporaererOrdner()
{
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tavikdienste-%1-XXXXXX").arg(QCoreApplication::applicationPid()));
}

QStringList DateiReste::aufraeumen(const QStringList& ordner)
{
    QStringList entfernt;
    for (const QString& o : ordner) {
        const QDir dir(o);
        // The names start with a dot, so without QDir::Hidden they would not be listed on Unix.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString pfad = dir.filePath(name);
            // Removal comes last in the chain, so only paths really deleted are reported.
            if (dateiMuster().match(name).hasMatch() && eigeneGewoehnlicheDatei(pfad) && QFile::remove(pfad))
                entfernt.append(pfad);
        }
    }
    const QDir temp(QDir::tempPath());
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch treffer = ordnerMuster().match(name);
        if (!treffer.hasMatch() || Dateisystem::prozessLaeuft(treffer.captured(1).toLongLong()))
            continue;
        const QString pfad = temp.filePath(name);
        if (eigenerOrdner(pfad) && QDir(pfad).removeRecursively())
            entfernt.append(pfad);
    }
    return entfernt;
}
