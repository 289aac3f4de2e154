#include "Tavolo.h"

#include <array>
#include <cstring>

namespace zarvo {

namespace {

// The short form of every byte after a blank (" Ap", " Joker"), made once:
// the stock's text is rebuilt at every draw, and a new string per card cost
// more than the rest of the move.
struct FormaCorta
{
    std::array<char, 8> caratteri {};
    std::size_t lunghezza = 0;
};

const std::array<FormaCorta, 256>& formeCorte()
{
    static const std::array<FormaCorta, 256> forme = [] {
        std::array<FormaCorta, 256> tabella;
        for (std::size_t codice = 0; codice < tabella.size(); ++codice) {
            const std::string forma = ' ' + TestoCarta(static_cast<Carta>(codice));
            FormaCorta& voce = tabella[codice];
            voce.lunghezza = forma.copy(voce.caratteri.data(), voce.caratteri.size());
        }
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
    const FormaCorta& cima = forme[carte.back()];
    m_modello.lblTopTallone.testo.assign(cima.caratteri.data() + 1, cima.lunghezza - 1);

    // Written in place over the previous text: room for the longest forms,
    // then cut to what was written.
    std::string& resto = m_modello.lblDumpTallone.testo;
    resto.resize((carte.size() - 1) * sizeof(FormaCorta::caratteri));
    char* scrittura = resto.data();
    for (auto carta = carte.rbegin() + 1; carta != carte.rend(); ++carta) {
        const FormaCorta& forma = forme[*carta];
        std::memcpy(scrittura, forma.caratteri.data(), forma.caratteri.size());
        scrittura += forma.lunghezza;
    }
    resto.resize(static_cast<std::size_t>(scrittura - resto.data()));
}

} // namespace zarvo
