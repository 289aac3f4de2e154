/*
 * Resets the table between hands: it zeroes the team scores and the token count, clears the turn
 * and phase labels, and hides every card sprite and the burraco markers from index 1 up. It then
 * advances the hand counter, announces a new or the last hand, pauses, and runs the start-of-hand
 * reset.
 */
#include "Tavolo.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoReadyToContinue = 104;

} // namespace

void Tavolo::RicevoReadyToContinue()
{
    // The whole body runs through Protetto under position 104, so a failure part-way leaves the
    // steps already done in place.
    Protetto(m_ambiente.report, posizioneRicevoReadyToContinue, "", [&] {
        m_modello.lblScoreTavolo[0].testo = "0";
        m_modello.lblScoreTavolo[1].testo = "0";
        m_stato.NumToken = 0;
        m_modello.lblTurno.testo.clear();
        m_modello.lblFase.testo.clear();

        // The table is bare until the next deal; the first turn shows the cards again.
        for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta)
            m_vista.sprite(carta).visibile = false;
        for (auto* segni : {&m_modello.imgBurracoGioco, &m_modello.imgBurracoGiocoAvversario}) {
            for (std::size_t j = 1; j < segni->size(); ++j)
                (*segni)[j].visibile = false;
        }

        ++m_stato.ManoCorrente;
        m_modello.lblSmazzata.testo = std::to_string(m_stato.ManoCorrente);
        m_modello.lblSmazzataOmbra.testo = m_modello.lblSmazzata.testo;

        // For example, with Durata 5, ManoCorrente going from 4 to 5 fails 5 < 5, so the last-hand
        // message is shown; hands 2 to 4 get the new-hand one.
        Messaggio(
            m_stato.ManoCorrente < m_partita.Durata ? testiTavolo::nuovaMano : testiTavolo::inizioUltimaMano,
            64, 1000);
        // The pause is longer than the message's duration of 1000, and Initialize redraws only
        // after it.
        m_ambiente.attese.Pausa(1100);
        Initialize();
    });
}

} // namespace zarvo
