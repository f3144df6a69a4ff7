/*
 * Builds the home screen's two side menus and maps a chosen entry to the route it leads to. The
 * builders add entries under the fixed indexes of the Start and Ende enums, and startZiel and
 * endZiel translate the same indexes back, so the enum values tie the two halves together. Nothing
 * is opened here: the result names a route and its conditions, and acting on them is left to the
 * caller. Whether a menu is open is read from the menu itself, not stored in this class.
 */
#include "screens/home/home_menues.h"

#include "bausteine/seiten_menue.h"
#include "bausteine/symbol_icon.h"
#include "kontakt.h"
#include "plattform/assets.h"
#include "programm.h"
#include "screens/home/menue_kopf.h"
#include "shell/route_namen.h"

#include <QListWidget>

namespace {

// Entries show their shortcut in the tool-tip, as every other control does.
void tipp(SeitenMenue* menue, const QString& text, const QString& kuerzel)
{
    // The entry is found by its visible text, so it must already be in the menu and text must
    // match its label letter for letter; with no match no tool-tip is set and nothing reports it.
    for (QListWidgetItem* eintrag : menue->liste()->findItems(text, Qt::MatchExactly))
        eintrag->setToolTip(text + QStringLiteral(" (") + kuerzel + QStringLiteral(")"));
}

} // namespace

QString HomeMenues::entwicklerName()
{
    return Kontakt::aktuell().entwicklerName();
}

SeitenMenue* HomeMenues::baueStartMenue(QWidget* parent)
{
    auto* menue = new SeitenMenue(SeitenMenue::Seite::Links, parent);
    menue->setObjectName(QStringLiteral("startMenue"));
    menue->setKopf(new MenueKopf(QStringLiteral("bilder/busch.png"), MenueKopf::Bild::Gross,
                                 Kontakt::aktuell().menueKopfName(), Kontakt::aktuell().supportEmail));
    const QIcon kirche(Assets::resourcePath(QStringLiteral("assets/icon/kirche_icon.png")));
    menue->fuegeEintragHinzu(PersoenlicheDaten, SymbolIcon::icon(Symbol::Person),
                             QStringLiteral("Persönliche Daten"));
    menue->fuegeEintragHinzu(Dienststellen, kirche, QStringLiteral("Dienststelle(n) verwalten"));
    menue->fuegeEintragHinzu(Verguetungstabelle, SymbolIcon::icon(Symbol::Euro),
                             QStringLiteral("Vergütungstabelle festlegen"));
    // Jahresuebersicht stands fourth in the menu but has index 7: the index identifies an entry,
    // not its row.
    menue->fuegeEintragHinzu(Jahresuebersicht, SymbolIcon::icon(Symbol::Kalender),
                             QStringLiteral("Jahresübersicht"));
    menue->fuegeTrennerHinzu();
    // startZiel has no route for Einstellungen and Modus, and these two are the ones added with
    // false.
    menue->fuegeEintragHinzu(Einstellungen, SymbolIcon::icon(Symbol::Stufen), QStringLiteral("Einstellungen"),
                             false);
    menue->fuegeEintragHinzu(Modus, SymbolIcon::icon(Symbol::Keins), QStringLiteral("Heller/Dunkler Modus"),
                             false);
    menue->fuegeEintragHinzu(Info, SymbolIcon::icon(Symbol::Info), QStringLiteral("Info"));
    menue->fuegeEintragHinzu(Datensicherungen, SymbolIcon::icon(Symbol::Sicherung),
                             QStringLiteral("Datensicherungen"));
    menue->setFussText(QStringLiteral("Version: ") + Programm::versionText());
    menue->liste()->setIconSize(QSize(24, 24));
    // The key names repeat HomeKuerzel::tabelle by hand, and the labels repeat the ones above, so
    // a change to either has to be made here too.
    tipp(menue, QStringLiteral("Persönliche Daten"), QStringLiteral("Strg+1"));
    tipp(menue, QStringLiteral("Dienststelle(n) verwalten"), QStringLiteral("Strg+2"));
    tipp(menue, QStringLiteral("Vergütungstabelle festlegen"), QStringLiteral("Strg+3"));
    tipp(menue, QStringLiteral("Info"), QStringLiteral("F1"));
    tipp(menue, QStringLiteral("Datensicherungen"), QStringLiteral("Strg+B"));
    tipp(menue, QStringLiteral("Jahresübersicht"), QStringLiteral("Strg+J"));
    return menue;
}

SeitenMenue* HomeMenues::baueEndMenue(QWidget* parent)
{
    auto* menue = new SeitenMenue(SeitenMenue::Seite::Rechts, parent);
    menue->setObjectName(QStringLiteral("endMenue"));
    menue->setKopf(new MenueKopf(QStringLiteral("bilder/avatar.jpg"), MenueKopf::Bild::InDerEcke,
                                 Kontakt::aktuell().menueKopfName(), Kontakt::aktuell().zweiteEmail));
    menue->fuegeEintragHinzu(Hilfe, SymbolIcon::icon(Symbol::Info), QStringLiteral("Hilfe"), false);
    menue->fuegeEintragHinzu(ExcelExport, SymbolIcon::icon(Symbol::Notiz),
                             QStringLiteral("Export nach Excel"));
    menue->fuegeEintragHinzu(PdfExport, SymbolIcon::icon(Symbol::Brief),
                             QStringLiteral("Drucken (Ostelbing)..."));
    tipp(menue, QStringLiteral("Export nach Excel"), QStringLiteral("Strg+E"));
    tipp(menue, QStringLiteral("Drucken (Ostelbing)..."), QStringLiteral("Strg+P"));
    return menue;
}

std::optional<HomeMenues::Ziel> HomeMenues::startZiel(int index)
{
    switch (index) {
    case PersoenlicheDaten:
        return Ziel{Route::benutzer};
    case Dienststellen:
        return Ziel{Route::gemeinde};
    case Verguetungstabelle:
        return Ziel{Route::entgelttabelle};
    case Info:
        return Ziel{Route::ueberMich, false};
    case Datensicherungen:
        return Ziel{Route::datensicherungen};
    case Jahresuebersicht:
        return Ziel{Route::jahresuebersicht};
    // Einstellungen, Modus and an index outside the enum, such as -1, lead nowhere.
    default:
        return std::nullopt;
    }
}

std::optional<HomeMenues::Ziel> HomeMenues::endZiel(int index)
{
    switch (index) {
    case ExcelExport:
        return Ziel{Route::excelExport, true, true};
    case PdfExport:
        return Ziel{Route::pdfExport, true, true};
    // Hilfe ends here, as it has no route.
    default:
        return std::nullopt;
    }
}

void HomeMenues::umschalten(SeitenMenue* menue, SeitenMenue* anderes)
{
    if (menue->istOffen()) {
        menue->schliessen();
        return;
    }
    // This runs whether or not the other menu is open; on the closing path above the other menu is
    // left alone.
    anderes->schliessen();
    menue->oeffnen();
}
