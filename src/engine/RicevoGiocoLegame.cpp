#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoGiocoLegame = 125;

} // namespace

void Tavolo::RicevoGiocoLegame(std::string_view dati)
{
    Gestore(posizioneRicevoGiocoLegame, [&] {
        // The grid line comes first, whatever the payload holds.
        m_vista.Log(testiTavolo::legataUnaCarta, 4);

        const std::int32_t seat = ByteDati(dati, 1);
        const int numero = ByteDati(dati, 2);
        const int m = static_cast<int>(dati.size()) - 2;
        m_modello.lblAzione.scrivi(testiTavolo::haLegato, m_partita.NomiGiocatori(seat), Cifre(numero));

        const bool noi = m_stato.DellaNostraSquadra(seat);
        GrigliaGiochi& giochi = noi ? m_stato.GiochiNoi : m_stato.GiochiLoro;
        const Posto posto = m_stato.PostoDi(seat);
        Mazzo* mano = m_stato.ManoDi(posto);

        // The cards already on the table are in no hand: those the hand
        // holds are the ones added, and the last of them is the one that flies.
        Carta mossa = 0;
        for (int k = 1; k <= m; ++k) {
            const Carta carta = static_cast<Carta>(ByteDati(dati, k + 2));
            m_vista.MostraFaccia(carta);
            if (mano && TogliCarta(*mano, carta)) {
                Componi(m_vista.EtichettaCarte(posto)->testo, Cifre(mano->conta()));
                m_vista.PartenzaVersoGioco(posto, m_vista.sprite(carta), k);
                mossa = carta;
            }
            // The payload is the whole meld in its new order.
            giochi(k, numero) = carta;
        }

        m_ambiente.attese.Pausa(600);

        // With no card from the hand this is the hidden template sprite,
        // which does not fly.
        Sprite& sprite = m_vista.sprite(mossa);
        // The opponents' cards land at the start of their area, whatever the meld's length.
        m_vista.ArrivoNelGioco(sprite, noi, noi ? m + 1 : 0);
        m_vista.TieniDentro(sprite);
        m_vista.MuoviCarta(mossa, m_modello.DestinazioneTop, m_modello.DestinazioneLeft, Vista::passiDelVolo);

        m_ambiente.attese.Pausa(600);

        PrimoBurraco(seat, m);
        if (noi)
            m_vista.DisegnaGiochiNoi();
        else
            m_vista.DisegnaGiochiLoro();
    });
}

} // namespace zarvo
