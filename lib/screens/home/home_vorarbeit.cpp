#include "screens/home/home_vorarbeit.h"

#include "daten/dienste_daten.h"
#include "daten/drop_down_daten.h"
#include "plattform/assets.h"
#include "screens/home/home_auswahlen.h"

namespace {

struct Arbeit {
    QString datenbank;
    std::future<HomeVorarbeit::Zaehlung> zaehlung;
    std::future<QImage> banner;
};

// Start-up begins the work in its check's thread as soon as the file has
// passed; the screen's thread takes it once it has heard of that (the
// thread's end comes before), as do the tests on the screen's own thread.
std::weak_ptr<Arbeit> g_laufend;

std::future<HomeVorarbeit::Zaehlung> zaehle(const QString& datenbank)
{
    // The data objects are created in the thread that uses them, from a copied string.
    return std::async(std::launch::async, [datenbank] {
        HomeVorarbeit::Zaehlung z;
        z.benutzerNr = HomeAuswahlen::vorauswahl(DropDownDaten(datenbank).benutzer());
        z.anzahl = DiensteDaten(datenbank).anzahl(z.benutzerNr);
        return z;
    });
}

std::future<QImage> ladeBanner()
{
    return std::async(std::launch::async,
                      [pfad = Assets::resourcePath(QStringLiteral("assets/icon/kirchen_lindmoos.png"))] {
                          return QImage(pfad);
                      });
}

} // namespace

std::shared_ptr<void> HomeVorarbeit::starten(const QString& datenbank)
{
    // The futures come from std::async, so dropping the last handle waits for work that nobody has
    // taken.
    auto arbeit = std::make_shared<Arbeit>(Arbeit{datenbank, zaehle(datenbank), ladeBanner()});
    g_laufend = arbeit;
    return arbeit;
}

std::future<HomeVorarbeit::Zaehlung> HomeVorarbeit::zaehlung(const QString& datenbank)
{
    const std::shared_ptr<Arbeit> arbeit = g_laufend.lock();
    // The count must come from the same database; valid() turns false once the future was moved
    // out, so a second request counts anew.
    if (arbeit && arbeit->datenbank == datenbank && arbeit->zaehlung.valid())
        return std::move(arbeit->zaehlung);
    return zaehle(datenbank);
}

std::future<QImage> HomeVorarbeit::banner()
{
    const std::shared_ptr<Arbeit> arbeit = g_laufend.lock();
    if (arbeit && arbeit->banner.valid())
        return std::move(arbeit->banner);
    return ladeBanner();
}
