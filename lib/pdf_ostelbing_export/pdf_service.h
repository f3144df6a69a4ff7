#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"
#include "vars_und_consts.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

// Makes the report "Mitteilung über geleistete kirchenmusikalische Einsätze":
// one form per ticked employer, all in one PDF that the user saves through
// the platform's save-file dialog.
//
// Every failure (a font that does not load, a failing statement, a file that
// cannot be written) throws Fehler with a German message; no file,
// not even a partial one, is left then.
class APP_EXPORT PdfService {
public:
    explicit PdfService(QString datenbankPfad = datenbank(), QWidget* dialogParent = nullptr);

    // Inputs as the PDF export screen holds them: the user and the employers
    // it loaded, one flag per employer, and the period. The sender block is
    // the user's own: the first service row the screen loads repeats the
    // user's columns. Returns "Abbruch" when the dialog was cancelled,
    // otherwise "PDF-Datei in <path> gespeichert.".
    QString createContent(const Benutzer& benutzer, const QList<BerichtGemeinde>& gemeinden,
                          const QList<bool>& gemeindeAuswahl, const std::optional<QDateTime>& start,
                          const std::optional<QDateTime>& ende);

    // The document's bytes, without asking where to put them.
    QByteArray erstelleDokument(const Benutzer& benutzer, const QList<BerichtGemeinde>& gemeinden,
                                const QList<bool>& gemeindeAuswahl, const std::optional<QDateTime>& start,
                                const std::optional<QDateTime>& ende);

    // The file name the save dialog proposes ("tavik_dienst.pdf" unless set).
    void setzeDateiVorschlag(const QString& name) { m_vorschlag = name; }
    // Leaves out the services submitted in a PDF already: the counts and the
    // extra durations are those of the rest.
    void setzeNurOffene(bool nurOffene) { m_nurOffene = nurOffene; }

    // Where the last createContent saved the file; nothing after a cancel.
    std::optional<QString> gespeichertIn() const { return m_gespeichertIn; }

private:
    QString m_datenbankPfad;
    QWidget* m_dialogParent;
    std::optional<QString> m_gespeichertIn;
    QString m_vorschlag = QStringLiteral("tavik_dienst.pdf");
    bool m_nurOffene = false;
};
