#include "Tavolo.h"

namespace zarvo {

namespace {

constexpr int posizionePreparaPozzetti = 110;
constexpr int carteDelPozzetto = 11;
// Pozzetto1 takes stock places 98..108, Pozzetto2 places 87..97.
constexpr int primaDelPozzetto1 = 97;
constexpr int primaDelPozzetto2 = 86;
constexpr int carteDopoIPozzetti = 86;

} // namespace

void Tavolo::PreparaPozzetti()
{
    Protetto(m_ambiente.report, posizionePreparaPozzetti, "", [&] {
        m_stato.Pozzetto1 = Mazzo(carteDelPozzetto);
        for (int k = 1; k <= carteDelPozzetto; ++k)
            m_stato.Pozzetto1(k) = m_stato.Tallone(primaDelPozzetto1 + k);
        m_stato.Pozzetto2 = Mazzo(carteDelPozzetto);
        for (int k = 1; k <= carteDelPozzetto; ++k)
            m_stato.Pozzetto2(k) = m_stato.Tallone(primaDelPozzetto2 + k);

        // Parked beyond the right edge, one pozzetto below the other; the
        // cards keep the face, visibility and stacking the stock gave them.
        const auto parcheggia = [this](const Mazzo& pozzetto, double top) {
            for (const Carta carta : pozzetto) {
                Rettangolo& posto = m_vista.sprite(carta).posto;
                posto.left = 992;
                posto.top = top;
            }
        };
        parcheggia(m_stato.Pozzetto1, 615);
        parcheggia(m_stato.Pozzetto2, 631);

        while (m_stato.Tallone.conta() > carteDopoIPozzetti)
            m_stato.Tallone.rimuovi(m_stato.Tallone.conta());
        m_modello.lblTallone.testo = std::to_string(carteDopoIPozzetti);
    });
}

} // namespace zarvo
