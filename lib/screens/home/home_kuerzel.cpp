/*
 * Holds the home screen's keys in one table and turns each row into a shortcut on the screen. The
 * shortcuts know nothing of the tasks: each hands its row to the one callback, which has to tell
 * them apart by aufgabe and eintrag.
 */
#include "screens/home/home_kuerzel.h"

#include "bausteine/kuerzel_vorrang.h"
#include "screens/home/home_menues.h"

#include <QShortcut>
#include <QWidget>

// The third value matters for the two menu entry tasks; the other rows leave eintrag at -1. F10
// and Alt+M share a task.
QList<HomeKuerzel::Eintrag> HomeKuerzel::tabelle()
{
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_S), Aufgabe::Speichern},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Aufgabe::SpeichernUndWiederholen},
        {QKeySequence(Qt::Key_F10), Aufgabe::StartMenue},
        {QKeySequence(Qt::ALT | Qt::Key_M), Aufgabe::StartMenue},
        {QKeySequence(Qt::ALT | Qt::Key_E), Aufgabe::EndMenue},
        {QKeySequence(Qt::CTRL | Qt::Key_L), Aufgabe::Dienste},
        {QKeySequence(Qt::CTRL | Qt::Key_E), Aufgabe::EndEintrag, HomeMenues::ExcelExport},
        {QKeySequence(Qt::CTRL | Qt::Key_P), Aufgabe::EndEintrag, HomeMenues::PdfExport},
        {QKeySequence(Qt::CTRL | Qt::Key_1), Aufgabe::StartEintrag, HomeMenues::PersoenlicheDaten},
        {QKeySequence(Qt::CTRL | Qt::Key_2), Aufgabe::StartEintrag, HomeMenues::Dienststellen},
        {QKeySequence(Qt::CTRL | Qt::Key_3), Aufgabe::StartEintrag, HomeMenues::Verguetungstabelle},
        {QKeySequence(Qt::Key_F1), Aufgabe::StartEintrag, HomeMenues::Info},
        {QKeySequence(Qt::CTRL | Qt::Key_B), Aufgabe::StartEintrag, HomeMenues::Datensicherungen},
        {QKeySequence(Qt::CTRL | Qt::Key_J), Aufgabe::StartEintrag, HomeMenues::Jahresuebersicht},
    };
}

void HomeKuerzel::einrichten(QWidget* seite, const std::function<void(const Eintrag&)>& aktion)
{
    // The keyboard waits in "Dienstbeginn": a key a text field takes for
    // itself (those with Ctrl) must reach the shortcut from there too.
    QList<QKeySequence> mitStrg;
    // Only the first stroke of a key is tested, which is enough while no row holds a sequence of
    // several. Ctrl+Shift+S counts as well; F1, F10 and the Alt keys stay out.
    for (const Eintrag& eintrag : tabelle())
        if (eintrag.taste[0].keyboardModifiers() & Qt::ControlModifier)
            mitStrg.append(eintrag.taste);
    KuerzelVorrang::fuer(seite, mitStrg);
    for (const Eintrag& eintrag : tabelle()) {
        auto* kuerzel = new QShortcut(eintrag.taste, seite);
        kuerzel->setContext(Qt::WidgetWithChildrenShortcut);
        // The lambda keeps copies of aktion and the row, because the table looped over is a
        // temporary.
        QObject::connect(kuerzel, &QShortcut::activated, seite, [aktion, eintrag] { aktion(eintrag); });
    }
}
