#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoGiocoApertura = 124;

} // namespace

void Tavolo::PrimoBurraco(std::int32_t seat, int carte)
{
    if (carte < 7)
        return;
    // Two separate tests: a seat no place holds belongs to neither team.
    if (m_stato.DellaNostraSquadra(seat) && !m_stato.BurracoNoi) {
        m_stato.BurracoNoi = true;
        m_modello.imgBurraco[0].visibile = true;
        m_vista.Log(testiTavolo::burraco, 6);
    }
    if ((seat == m_stato.PosizioneSinistra || seat == m_stato.PosizioneDestra) && !m_stato.BurracoLoro) {
        m_stato.BurracoLoro = true;
        m_modello.imgBurraco[1].visibile = true;
        m_vista.Log(testiTavolo::burraco, 6);
    }
}

void Tavolo::RicevoGiocoApertura(std::string_view dati)
{
    Gestore(posizioneRicevoGiocoApertura, [&] {
        const std::int32_t seat = ByteDati(dati, 1);
        const bool noi = m_stato.DellaNostraSquadra(seat);
        GrigliaGiochi& giochi = noi ? m_stato.GiochiNoi : m_stato.GiochiLoro;
        const int gioco = giochi.aggiungi();

        const int n = static_cast<int>(dati.size()) - 1;
        m_vista.Log(testiTavolo::giocoDiCarte, 3, Cifre(n));
        m_modello.lblAzione.scrivi(testiTavolo::haAperto, m_partita.NomiGiocatori(seat), Cifre(n));
        PrimoBurraco(seat, n);

        const Posto posto = m_stato.PostoDi(seat);
        Mazzo* mano = m_stato.ManoDi(posto);
        for (int i = 1; i <= n; ++i) {
            const Carta carta = static_cast<Carta>(ByteDati(dati, i + 1));
            m_vista.MostraFaccia(carta);
            // A seat no place holds has no hand to take the card from: the
            // card still joins the meld, flying from wherever it lay.
            if (mano) {
                if (mano->vuota())
                    throw RuntimeError::indiceFuoriIntervallo();
                // A card the hand does not hold leaves the hand as it was.
                TogliCarta(*mano, carta);
                Componi(m_vista.EtichettaCarte(posto)->testo, Cifre(mano->conta()));
                m_vista.PartenzaVersoGioco(posto, m_vista.sprite(carta), i);
            }
            giochi(i, gioco) = carta;
        }

        m_ambiente.attese.Pausa(600);

        for (int i = 1; i <= n; ++i) {
            const Carta carta = static_cast<Carta>(ByteDati(dati, i + 1));
            Sprite& sprite = m_vista.sprite(carta);
            m_vista.ArrivoNelGioco(sprite, noi, i);
            m_vista.TieniDentro(sprite);
            m_vista.MuoviCarta(
                carta, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, Vista::passiDelVolo);
        }

        m_ambiente.attese.Pausa(600);

        // The hand keeps the gaps of the laid cards until the discard redraws it.
        if (noi)
            m_vista.DisegnaGiochiNoi();
        else
            m_vista.DisegnaGiochiLoro();
    });
}

} // namespace zarvo
