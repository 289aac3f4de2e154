#include "Tavolo.h"
#include "log/Partita.h"

namespace zarvo {

namespace {

constexpr int posizioneDistribuisciMani = 111;
constexpr int carteDellaMano = 11;
// The deal starts from the stock place just below the pozzetti.
constexpr int primaCartaDistribuita = 86;

} // namespace

void Tavolo::DistribuisciMani()
{
    Protetto(m_ambiente.report, posizioneDistribuisciMani, "", [&] {
        m_stato.ManoMia = Mazzo(carteDellaMano);
        m_modello.lblCarte.testo = std::to_string(m_stato.ManoMia.conta());
        // A place nobody sits at keeps whatever its hand held.
        if (m_stato.PosizioneSinistra > 0)
            m_stato.ManoSinistra = Mazzo(carteDellaMano);
        if (m_stato.PosizioneCompagno > 0)
            m_stato.ManoCompagno = Mazzo(carteDellaMano);
        if (m_stato.PosizioneDestra > 0)
            m_stato.ManoDestra = Mazzo(carteDellaMano);

        const int giocatori = m_partita.NumGiocatori;
        const auto seguente = [giocatori](int seat) {
            if (giocatori == 2)
                return seat == 1 ? 2 : 1;
            return seat >= 4 ? 1 : seat + 1;
        };

        int k = primaCartaDistribuita;
        int seat = m_stato.PosizioneDistribuzione;
        for (int passata = 1; passata <= carteDellaMano; ++passata) {
            for (int carta = 1; carta <= giocatori; ++carta) {
                const Carta codice = m_stato.Tallone(k);
                // A seat no place holds (a damaged log) has no hand: its card is passed over.
                if (Mazzo* mano = m_stato.ManoDi(m_stato.PostoDi(seat)))
                    (*mano)(passata) = codice;
                --k;
                seat = seguente(seat);
            }
        }

        // What was not dealt is the stock: 42 places with four players, 64 with two.
        while (m_stato.Tallone.conta() > k)
            m_stato.Tallone.rimuovi(m_stato.Tallone.conta());
        m_modello.lblTallone.testo = std::to_string(m_stato.Tallone.conta());
        m_modello.pbTallone.valore = m_stato.Tallone.conta();
    });
}

} // namespace zarvo
