#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Numeri.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoPresaPozzetto = 126;
constexpr int carteDelPozzetto = 11;

// How the pop-up names the taker, and how long it stays.
struct Annuncio
{
    const ModelloTesto& testo;
    int durata;
};

Annuncio AnnuncioDi(Posto posto)
{
    switch (posto) {
    case Posto::Basso:
        return {testiTavolo::haiPresoUnPozzetto, 2000};
    case Posto::Sinistra:
        return {testiTavolo::sinistraHaPresoUnPozzetto, 1000};
    case Posto::Alto:
        return {testiTavolo::compagnoHaPresoUnPozzetto, 2000};
    case Posto::Destra:
    case Posto::Nessuno:
        break;
    }
    return {testiTavolo::destraHaPresoUnPozzetto, 2000};
}

} // namespace

void Tavolo::RicevoPresaPozzetto(std::string_view payload, int numero)
{
    Gestore(posizioneRicevoPresaPozzetto, [&] {
        m_vista.Log(testiTavolo::presaDelPozzetto, 5);
        const std::int32_t seat = NumeroDecimale(payload);
        m_modello.lblAzione.scrivi(
            testiTavolo::haPresoIlPozzetto, m_partita.NomiGiocatori(seat), Cifre(numero));

        Mazzo& pozzetto = numero == 1 ? m_stato.Pozzetto1 : m_stato.Pozzetto2;
        const Posto posto = m_stato.PostoDi(seat);
        if (Mazzo* mano = m_stato.ManoDi(posto)) {
            // Whatever the hand still held is dropped: it becomes the pozzetto.
            *mano = Mazzo(carteDelPozzetto);
            m_vista.EtichettaCarte(posto)->testo = std::to_string(carteDelPozzetto);
            for (int k = 1; k <= carteDelPozzetto; ++k)
                (*mano)(k) = pozzetto(k);

            const int lato = posto == Posto::Basso || posto == Posto::Alto ? 0 : 1;
            (lato == 0 ? m_stato.PozzettoPresoNoi : m_stato.PozzettoPresoLoro) = true;
            m_modello.imgPozzetto[static_cast<std::size_t>(lato)].visibile = true;
            const Annuncio annuncio = AnnuncioDi(posto);
            Messaggio(annuncio.testo, 64, annuncio.durata);
            // Only the left opponent's pop-up is waited for: the next turn is the viewer's.
            if (posto == Posto::Sinistra)
                m_ambiente.attese.Pausa(1100);
        }

        // The new cards come from the pozzetto's place; no card flies.
        if (seat == m_stato.PosizioneMia)
            m_vista.DisegnaMano();
        else
            m_vista.DisegnaAltreMani(seat);
        pozzetto.svuota();
        m_ambiente.attese.Pausa(600);
    });
}

} // namespace zarvo
