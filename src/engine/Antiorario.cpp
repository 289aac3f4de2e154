#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Partita.h"

#include <utility>

namespace zarvo {

namespace {

constexpr int posizioneAntiorario = 100;

// Index 0 takes what index 1 showed and the other way round.
void ScambiaVisibilita(std::array<Sprite, 2>& segni)
{
    std::swap(segni[0].visibile, segni[1].visibile);
}

// Every marker but the template goes; the meld redraw makes the ones it needs.
void TogliSegniGioco(std::vector<Sprite>& segni)
{
    if (segni.size() > 1)
        segni.erase(segni.begin() + 1, segni.end());
}

} // namespace

void Tavolo::Antiorario()
{
    Protetto(m_ambiente.report, posizioneAntiorario, "", [&] {
        StatoGioco& s = m_stato;
        // Before the first deal the table shows no count but the viewer's
        // "0", from any chair: the deal is the first to write the others.
        const bool distribuito = !m_modello.lblCarteL.testo.empty() || !m_modello.lblCarteU.testo.empty()
            || !m_modello.lblCarteR.testo.empty();
        if (m_partita.NumGiocatori == 4) {
            s.PosizioneMia = s.PosizioneMia % 4 + 1;
            DisegnaPosizioni();
            // The hands turn with the places: the left hand comes to the bottom.
            Mazzo exMia = std::move(s.ManoMia);
            s.ManoMia = std::move(s.ManoSinistra);
            s.ManoSinistra = std::move(s.ManoCompagno);
            s.ManoCompagno = std::move(s.ManoDestra);
            s.ManoDestra = std::move(exMia);
        } else if (s.PosizioneDestra < 1) {
            // Two players, the opponent on the left: the viewer takes the
            // opponent's chair and sees the former self on the right.
            s.PosizioneMia = s.PosizioneSinistra;
            DisegnaPosizioni();
            s.PosizioneSinistra = 0;
            s.ManoDestra = s.ManoMia;
            s.ManoMia = s.ManoSinistra;
        } else {
            s.PosizioneMia = s.PosizioneDestra;
            DisegnaPosizioni();
            s.PosizioneDestra = 0;
            s.ManoSinistra = s.ManoMia;
            s.ManoMia = s.ManoDestra;
        }

        // The viewer now belongs to the other side.
        std::swap(s.GiochiNoi, s.GiochiLoro);
        std::swap(s.TotaleNoi, s.TotaleLoro);
        std::swap(s.PozzettoPresoNoi, s.PozzettoPresoLoro);
        std::swap(s.BurracoNoi, s.BurracoLoro);
        std::swap(s.ChiusuraNoi, s.ChiusuraLoro);

        MostraTotali();

        ScambiaVisibilita(m_modello.imgBurraco);
        ScambiaVisibilita(m_modello.imgPozzetto);
        ScambiaVisibilita(m_modello.imgChiusura);
        TogliSegniGioco(m_modello.imgBurracoGioco);
        TogliSegniGioco(m_modello.imgBurracoGiocoAvversario);

        m_vista.DisegnaMano();
        for (const std::int32_t seat : {s.PosizioneSinistra, s.PosizioneCompagno, s.PosizioneDestra}) {
            if (seat > 0)
                m_vista.DisegnaAltreMani(seat);
        }
        // The counts follow the hands to their new places; a count shows only where a hand is drawn.
        const std::pair<Posto, std::int32_t> posti[]
            = {{Posto::Basso, s.PosizioneMia}, {Posto::Sinistra, s.PosizioneSinistra},
                {Posto::Alto, s.PosizioneCompagno}, {Posto::Destra, s.PosizioneDestra}};
        for (const auto& [posto, seat] : posti) {
            Etichetta& conteggio = *m_vista.EtichettaCarte(posto);
            if (distribuito)
                Componi(conteggio.testo, Cifre(s.ManoDi(posto)->conta()));
            conteggio.visibile = seat > 0;
        }
        m_vista.DisegnaGiochiNoi();
        m_vista.DisegnaGiochiLoro();
        ShowToken();
    });
}

} // namespace zarvo
