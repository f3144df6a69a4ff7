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

// The export tool built beside the tests, or the one TAVIK_EXPORT_TOOL names
// (scripts/windows/test: the Windows tool, run under Wine).
inline QString exportWerkzeug()
{
    return qEnvironmentVariable("TAVIK_EXPORT_TOOL", QStringLiteral(EXPORT_TOOL));
}

// Read line by line: the Windows tool ends its lines with "\r\n", as text
// on Windows does, and names the files it was given with "\" (the Linux
// paths of these tests, in Windows' form).
inline QString zeilen(const QByteArray& ausgabe)
{
    QString text = QString::fromUtf8(ausgabe).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (qEnvironmentVariableIsSet("TAVIK_EXPORT_TOOL"))
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

inline Lauf starte(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(exportWerkzeug(), argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            zeilen(prozess.readAllStandardOutput()), zeilen(prozess.readAllStandardError())};
}
