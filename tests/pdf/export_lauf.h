#pragma once

// One run of tavikdienste-export: its exit code and what it wrote to stdout
// and stderr.

#include <QProcess>
#include <QString>
#include <QStringList>

struct Lauf {
    int code;
    QString aus;
    QString fehler;
};

inline Lauf starte(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(EXPORT_TOOL), argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAllStandardOutput()),
            QString::fromUtf8(prozess.readAllStandardError())};
}
