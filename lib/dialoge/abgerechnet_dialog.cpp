/*
 * Words two questions about services already submitted and turns the clicked button into a bool or
 * an AbgerechneteWahl; both block until answered.
 */
#include "dialoge/abgerechnet_dialog.h"

#include "dialoge/frage_dialog.h"

bool abgerechnetAendernDialog(QWidget* context, const QString& vermerk)
{
    // vermerk lands mid-sentence between "Er ist " and the full stop, so it must be a phrase
    // without its own.
    return frageDialog(context, QStringLiteral("abgerechnetAendernDialog"),
                       QStringLiteral("Dieser Diensteinsatz ist schon abgerechnet. Trotzdem ändern?"),
                       QStringLiteral("Er ist ") + vermerk +
                           QStringLiteral(". Die damals geschriebene Datei bleibt, wie sie ist."),
                       FrageKnoepfe::trotzdem(QStringLiteral("Trotzdem ändern")));
}

AbgerechneteWahl abgerechneteDialog(QWidget* context, qint64 anzahl, const QString& dokument)
{
    // The singular text has its 1 written out, so there %1 is the document; in the plural %1 is
    // the count and %2 the document.
    const QString titel =
        anzahl == 1
            ? QStringLiteral("1 Diensteinsatz in diesem Zeitraum ist schon abgerechnet (%1).").arg(dokument)
            : QStringLiteral("%1 Diensteinsätze in diesem Zeitraum sind schon abgerechnet (%2).")
                  .arg(anzahl)
                  .arg(dokument);
    // The final 2 is the list index of the button that takes Enter; reordering the buttons means
    // changing it and the mapping below.
    const int wahl = auswahlDialog(
        context, QStringLiteral("abgerechneteDialog"), titel,
        QStringLiteral("„Alle“ nimmt sie noch einmal auf, „Nur noch nicht abgerechnete“ lässt sie weg."),
        {{QStringLiteral("Abbrechen"), QStringLiteral("abbruchButton")},
         {QStringLiteral("Alle"), QStringLiteral("alleButton")},
         {QStringLiteral("Nur noch nicht abgerechnete"), QStringLiteral("nurOffeneButton")}},
        2);
    // Escape or closing gives -1 and falls through to Abbrechen, like index 0.
    return wahl == 1   ? AbgerechneteWahl::Alle
           : wahl == 2 ? AbgerechneteWahl::NurOffene
                       : AbgerechneteWahl::Abbrechen;
}
