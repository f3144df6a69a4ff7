#include "plattform/assets.h"

#include "fehler/fehler.h"
#include "plattform/atomic_file.h"
#include "plattform/datei_reste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

[[noreturn]] void fehlt(const QString& assetName)
{
    throw Fehler(Fehler::Art::Fehlt,
                 QStringLiteral("Das Programm ist unvollständig installiert: „%1“ fehlt.").arg(assetName),
                 assetName);
}

} // namespace

QString Assets::resourcePath(const QString& assetName)
{
    return QStringLiteral(":/") + assetName;
}

QByteArray Assets::load(const QString& assetName)
{
    QFile file(resourcePath(assetName));
    if (!file.open(QIODevice::ReadOnly))
        fehlt(assetName);
    return file.readAll();
}

QString Assets::loadText(const QString& assetName)
{
    return QString::fromUtf8(load(assetName));
}

QString Assets::fileOnDisk(const QString& assetName)
{
    static QTemporaryDir folder(DateiReste::temporaererOrdner());
    if (!folder.isValid())
        fehlt(assetName);
    const QString target = folder.filePath(assetName);
    if (!QFileInfo::exists(target)) {
        const QByteArray bytes = load(assetName);
        QDir().mkpath(QFileInfo(target).absolutePath());
        try {
            // A copy only this process reads, right after; it goes with the
            // folder when the process ends, so syncing it to the disk would
            // only cost time.
            writeScratchFile(target, bytes);
        } catch (const Fehler& f) {
            // A full temporary folder is no missing font.
            if (f.art() == Fehler::Art::Voll)
                throw Fehler(Fehler::Art::Voll,
                             QStringLiteral("Im temporären Ordner ist kein Platz mehr frei."), f.detail());
            fehlt(assetName);
        }
    }
    return target;
}
