#include "Tavolo.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRiceviTallone = 107;
constexpr int carteDelTallone = 108;

} // namespace

void Tavolo::RiceviTallone(std::string_view dati)
{
    Gestore(posizioneRiceviTallone, [&] {
        m_modello.lblAzione.scrivi(testiTavolo::ricevutoIlTallone);

        // Places not reached by a short payload stay 0: the stock is left
        // as far as the payload went, and nothing is dealt from it.
        m_stato.Tallone = Mazzo(carteDelTallone);
        for (int i = 1; i <= carteDelTallone; ++i)
            m_stato.Tallone(i) = static_cast<Carta>(ByteDati(dati, i));

        m_vista.DisegnaTallone();
        PreparaPozzetti();
        DistribuisciMani();
        m_vista.AnimaDistribuzione();
        ScopriPrimoScarto();
        AggiornaTallone();
    });
}

} // namespace zarvo
