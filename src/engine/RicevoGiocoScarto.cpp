#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoGiocoScarto = 123;

} // namespace

void Tavolo::RicevoGiocoScarto(std::string_view dati)
{
    Gestore(posizioneRicevoGiocoScarto, [&] {
        const std::int32_t seat = ByteDati(dati, 1);
        const Carta carta = static_cast<Carta>(ByteDati(dati, 2));
        m_modello.lblAzione.scrivi(testiTavolo::haScartato, m_partita.NomiGiocatori(seat));

        m_stato.Scarti.aggiungi(carta);
        // A card of another player may have been face down until now.
        m_vista.MostraFaccia(carta);
        Sprite& sprite = m_vista.sprite(carta);

        const Posto posto = m_stato.PostoDi(seat);
        // A seat no place holds (a damaged log) keeps no hand here: the card
        // flies from wherever its sprite lay.
        if (Mazzo* mano = m_stato.ManoDi(posto)) {
            // An empty hand has no place left to give up: the discard fails
            // here, with the card already on the pile.
            if (mano->vuota())
                throw RuntimeError::indiceFuoriIntervallo();
            // A card the hand does not hold leaves the hand as it was.
            TogliCarta(*mano, carta);
            Componi(m_vista.EtichettaCarte(posto)->testo, Cifre(mano->conta()));
            m_vista.PartenzaDallaMano(posto, sprite);
        }

        m_ambiente.attese.Pausa(600);

        m_vista.ArrivoNegliScarti(sprite);
        m_vista.TieniDentro(sprite);
        m_vista.MuoviCarta(carta, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, Vista::passiDelVolo);
        m_ambiente.attese.Pausa(600);

        m_vista.DisegnaScarti();
        if (seat == m_stato.PosizioneMia)
            m_vista.DisegnaMano();
        else
            m_vista.DisegnaAltreMani(seat);
    });
}

} // namespace zarvo
