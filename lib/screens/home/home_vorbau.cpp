/*
 * Keeps a form built ahead of time behind a weak pointer, so the handle alone decides how long it
 * waits for its taker.
 */
#include "screens/home/home_vorbau.h"

#include "screens/home/diensteinsatz_formular.h"

namespace {

struct Vorbau {
    std::unique_ptr<DiensteinsatzFormular> formular;
};

// Only the screen's thread builds and takes the form.
std::weak_ptr<Vorbau> g_vorbau;

} // namespace

std::shared_ptr<void> HomeVorbau::starten()
{
    auto vorbau = std::make_shared<Vorbau>(Vorbau{std::make_unique<DiensteinsatzFormular>()});
    g_vorbau = vorbau;
    return vorbau;
}

DiensteinsatzFormular* HomeVorbau::formular()
{
    // release() empties the holder: the handle no longer deletes the form, and a second caller
    // gets a new one.
    if (const std::shared_ptr<Vorbau> vorbau = g_vorbau.lock(); vorbau && vorbau->formular)
        return vorbau->formular.release();
    return new DiensteinsatzFormular;
}
