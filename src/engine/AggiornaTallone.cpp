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
    const int cima = m_stato.Tallone.conta();
    m_modello.lblTopTallone.testo = TestoCarta(m_stato.Tallone(cima));
    std::string resto;
    for (int i = cima - 1; i >= 1; --i) {
        resto += ' ';
        resto += TestoCarta(m_stato.Tallone(i));
    }
    m_modello.lblDumpTallone.testo = std::move(resto);
}

} // namespace zarvo
