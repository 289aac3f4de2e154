#include "Tavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneScopriPrimoScarto = 112;

} // namespace

void Tavolo::ScopriPrimoScarto()
{
    Protetto(m_ambiente.report, posizioneScopriPrimoScarto, "", [&] {
        const Carta primoScarto = m_stato.Tallone(m_stato.Tallone.conta());
        m_stato.Scarti = Mazzo {primoScarto};

        Sprite& sprite = m_vista.sprite(primoScarto);
        m_vista.MostraFaccia(primoScarto);
        m_vista.PosaPrimoScarto(sprite);

        m_stato.Tallone.rimuovi(m_stato.Tallone.conta());
        // The indicator keeps the count of the deal until the first draw.
        m_modello.lblTallone.testo = std::to_string(m_stato.Tallone.conta());
        m_modello.cmdSortAK.visibile = true;
        m_modello.cmdSortCP.visibile = true;
    });
}

} // namespace zarvo
