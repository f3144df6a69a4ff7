#include "dateisystem/datei_system.h"

// What NeueDatei does alike on every system; posix/ and windows/ hold the calls.
namespace Dateisystem {

NeueDatei::NeueDatei(QString pfad, qintptr griff)
    : m_pfad(std::move(pfad))
    , m_griff(griff)
{
}

NeueDatei::NeueDatei(NeueDatei&& andere) noexcept
    : m_pfad(std::move(andere.m_pfad))
    , m_griff(andere.m_griff)
{
    andere.m_griff = keinGriff;
}

} // namespace Dateisystem
