#include "Riproduzione.h"

#include "AtteseQt.h"

#include <utility>

namespace zarvo {

Riproduzione::Riproduzione(
    AtteseQt& attese, std::function<void()> mostra, std::function<void(std::int32_t)> salta)
    : m_attese(attese)
    , m_mostra(std::move(mostra))
    , m_salta(std::move(salta))
{ }

void Riproduzione::unaMossa(const std::function<void()>& passo)
{
    m_unPasso = true;
    gioca([&] {
        do {
            m_avantiInAttesa = false;
            passo();
        } while (m_avantiInAttesa && !m_stopRichiesto);
    });
}

void Riproduzione::gioca(const std::function<void()>& passi)
{
    m_inCorso = true;
    m_stopRichiesto = false;
    m_mostra();
    passi();
    m_inCorso = false;
    m_unPasso = false;
    m_avantiInAttesa = false;
    m_attese.nuovaMossa();
    m_mostra();
    if (const auto salto = std::exchange(m_saltoInAttesa, std::nullopt))
        vaiA(*salto);
}

void Riproduzione::vaiA(std::int32_t mossa)
{
    if (m_inCorso) {
        // As the stop command does: the move in progress ends first.
        m_saltoInAttesa = mossa;
        m_stopRichiesto = true;
        return;
    }
    m_salta(mossa);
}

void Riproduzione::avanti()
{
    m_attese.affretta();
    // One move at a time plays one more; a run plays the next move anyway.
    if (m_unPasso)
        m_avantiInAttesa = true;
}

} // namespace zarvo
