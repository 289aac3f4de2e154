#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Numeri.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoPresaScarti = 122;

} // namespace

void Tavolo::RicevoPresaScarti(std::string_view payload)
{
    Gestore(posizioneRicevoPresaScarti, [&] {
        const int m = m_stato.Scarti.conta();
        if (m == 1)
            m_vista.Log(testiTavolo::raccoltoUnoScarto, 2);
        else
            m_vista.Log(testiTavolo::raccoltiScarti, 2, Cifre(m));
        const std::int32_t seat = NumeroDecimale(payload);
        m_modello.lblAzione.scrivi(testiTavolo::haRaccolto, m_partita.NomiGiocatori(seat), Cifre(m));

        // An empty pile (never met in play) has no card to take or to fly:
        // the texts name 0 cards and the turn moves on to its next phase.
        if (m > 0) {
            const Posto posto = m_stato.PostoDi(seat);
            for (int i = 1; i <= m; ++i)
                AggiungiAllaMano(posto, m_stato.Scarti(i));

            // The top card slides left over the pile, covering it card by card.
            const Carta cima = m_stato.Scarti(m);
            Sprite& spriteCima = m_vista.sprite(cima);
            for (int j = m - 1; j >= 1; --j) {
                Sprite& coperta = m_vista.sprite(m_stato.Scarti(j));
                spriteCima.posto.left = coperta.posto.left;
                coperta.visibile = false;
                m_modello.alza(spriteCima);
                m_ambiente.attese.Pausa(200);
            }

            MostraPresa(seat, posto, cima);
        }

        m_stato.Scarti.svuota();
        m_modello.lblFase.scrivi(testiTavolo::aperturaOLegame);
    });
}

} // namespace zarvo
