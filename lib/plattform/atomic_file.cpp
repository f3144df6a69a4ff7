#include "plattform/atomic_file.h"

#include "fehler/fehler.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void fehlgeschlagen(const QSaveFile& file, const QString& path, const QString& reason)
{
    const QFileInfo ordner(QFileInfo(path).absolutePath());
    Fehler::Art art = Fehler::Art::SchreibenFehlgeschlagen;
    QString meldung;
    if (file.error() == QFileDevice::ResourceError) {
        art = Fehler::Art::Voll;
    } else if (!ordner.isDir()) {
        art = Fehler::Art::Fehlt;
        meldung = QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner.filePath());
    } else if (file.error() == QFileDevice::PermissionsError || !ordner.isWritable()) {
        art = Fehler::Art::Schreibgeschuetzt;
    }
    throw Fehler(art, meldung, path + QStringLiteral(": ") + reason);
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fehlgeschlagen(file, path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fehlgeschlagen(file, path, reason);
    }
    if (!file.commit())
        fehlgeschlagen(file, path, file.errorString());
}
