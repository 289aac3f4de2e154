#include "Tavolo.h"

namespace zarvo {

void Tavolo::AggiornaTallone()
{
    // Once the last card has been drawn there is no top card to name: both
    // labels are left blank rather than showing a stock that is gone.
    if (m_stato.Tallone.vuota()) {
        m_modello.lblTopTallone.testo.clear();
        m_modello.lblDumpTallone.testo.clear();
        return;
    }
    const std::vector<Carta>& carte = m_stato.Tallone.elementi();
    m_modello.lblTopTallone.testo.assign(FormaCorta(carte.back()).substr(1));
    // Rewritten in the room of the previous text.
    std::string& resto = m_modello.lblDumpTallone.testo;
    resto.clear();
    for (auto carta = carte.rbegin() + 1; carta != carte.rend(); ++carta)
        resto.append(FormaCorta(*carta));
}

} // namespace zarvo
