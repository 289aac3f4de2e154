#include "Tavolo.h"

#include <array>

namespace zarvo {

namespace {

// The short form of every byte, made once: the stock's text is rebuilt at
// every draw, and a new string per card cost more than the rest of the move.
const std::array<std::string, 256>& formeCorte()
{
    static const std::array<std::string, 256> forme = [] {
        std::array<std::string, 256> tabella;
        for (std::size_t codice = 0; codice < tabella.size(); ++codice)
            tabella[codice] = TestoCarta(static_cast<Carta>(codice));
        return tabella;
    }();
    return forme;
}

} // namespace

void Tavolo::AggiornaTallone()
{
    // Once the last card has been drawn there is no top card to name: both
    // labels are left blank rather than showing a stock that is gone.
    if (m_stato.Tallone.vuota()) {
        m_modello.lblTopTallone.testo.clear();
        m_modello.lblDumpTallone.testo.clear();
        return;
    }
    const auto& forme = formeCorte();
    const std::vector<Carta>& carte = m_stato.Tallone.elementi();
    m_modello.lblTopTallone.testo = forme[carte.back()];
    // Written over the previous text, whose room it reuses.
    std::string& resto = m_modello.lblDumpTallone.testo;
    resto.clear();
    for (auto carta = carte.rbegin() + 1; carta != carte.rend(); ++carta) {
        resto += ' ';
        resto += forme[*carta];
    }
}

} // namespace zarvo
