#pragma once

#include <QString>

// Every route name of the program, in one place. Screens open routes by these
// names only; the table that maps them to screens lives above the shell.
namespace Route {
inline const QString home = QStringLiteral("/");
inline const QString ueberMich = QStringLiteral("/goto_ueber_mich");
inline const QString benutzer = QStringLiteral("/goto_benutzer");
inline const QString benutzerHinzufuegen = QStringLiteral("/add_benutzer");
inline const QString benutzerBearbeiten = QStringLiteral("/edit_benutzer");
inline const QString gemeinde = QStringLiteral("/goto_gemeinde");
inline const QString gemeindeHinzufuegen = QStringLiteral("/add_gemeinde");
inline const QString gemeindeBearbeiten = QStringLiteral("/edit_gemeinde");
inline const QString entgelttabelle = QStringLiteral("/goto_entgelttabelle");
inline const QString entgeltHinzufuegen = QStringLiteral("/add_entgelttabelle");
inline const QString entgeltBearbeiten = QStringLiteral("/edit_entgelttabelle");
inline const QString alleDiensteListe = QStringLiteral("/alle_dienste_list");
inline const QString dienstBearbeiten = QStringLiteral("/dienst_edit_seite");
inline const QString excelExport = QStringLiteral("/goto_excelexport");
inline const QString pdfExport = QStringLiteral("/goto_pdf_ostelbing_export");
inline const QString datensicherungen = QStringLiteral("/goto_datensicherungen");
inline const QString jahresuebersicht = QStringLiteral("/goto_jahresuebersicht");
} // namespace Route
