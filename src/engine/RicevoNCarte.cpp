#include "Tavolo.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

#include <utility>

namespace zarvo {

namespace {

constexpr int posizioneRicevoNCarte = 103;

} // namespace

void Tavolo::RicevoNCarte(std::string_view dati)
{
    Gestore(posizioneRicevoNCarte, [&] {
        m_stato.PosizioneDistribuzione = ByteDati(dati, 5);
        m_stato.PosizioneMazziere = ByteDati(dati, 6);

        const int distribuzione = m_stato.PosizioneDistribuzione;
        const bool mazziereDopo
            = distribuzione >= 1 && distribuzione <= 4 && m_stato.PosizioneMazziere == distribuzione % 4 + 1;
        if (m_partita.NumGiocatori != 4 || !mazziereDopo) {
            m_modello.lblAzione.scrivi(testiTavolo::posizioniAssegnate);
            return;
        }

        // The client seated this table the other way round: the two seats
        // across the table that do not deal swap their players.
        const bool distribuzioneDispari = distribuzione % 2 == 1;
        const int primo = distribuzioneDispari ? 2 : 3;
        const int secondo = distribuzioneDispari ? 4 : 1;
        Sequence<std::string>& nomi = m_partita.NomiGiocatori;
        m_modello.lblAzione.scrivi(testiTavolo::cambiaPosto, nomi(primo), nomi(secondo));
        std::swap(nomi(primo), nomi(secondo));
        DisegnaPosizioni();
    });
}

} // namespace zarvo
