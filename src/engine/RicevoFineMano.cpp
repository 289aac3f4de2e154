/*
 * Handles the end of a hand. It clears the turn indicators and texts, records a closing for the
 * team of the closing seat when the payload flags one, then scores both teams and adds each hand
 * total to its match total. After the match's last hand it computes victory points and shows the
 * final score. Otherwise it shows the score, moves the dealing seats on and calls
 * RicevoReadyToContinue.
 */
#include "Tavolo.h"
#include "log/Partita.h"
#include "scoring/Punteggio.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRicevoFineMano = 127;
constexpr Colore bianco = 0xFFFFFF;
constexpr Colore rosso = 0xFF0000;
constexpr Colore nero = 0x000000;

// The dealing seats of the next hand: with two players they take turns,
// with four they move on one seat.
void PassaLaDistribuzione(StatoGioco& stato, std::int32_t NumGiocatori)
{
    // With two players the seats swap roles each hand: dealer 1 becomes dealer 2, and distribution
    // goes to seat 1.
    if (NumGiocatori == 2) {
        if (stato.PosizioneMazziere == 1) {
            stato.PosizioneMazziere = 2;
            stato.PosizioneDistribuzione = 1;
        } else {
            stato.PosizioneMazziere = 1;
            stato.PosizioneDistribuzione = 2;
        }
    } else if (NumGiocatori == 4) {
        // Seats wrap from 4 back to 1: seat 3 gives 4, and seat 4 gives 1.
        stato.PosizioneDistribuzione = stato.PosizioneDistribuzione % 4 + 1;
        stato.PosizioneMazziere = stato.PosizioneMazziere % 4 + 1;
    }
}

void ColoraNomi(ModelloTavolo& modello, Colore colore)
{
    for (Etichetta* nome :
        {&modello.lblPosizione, &modello.lblPosizioneL, &modello.lblPosizioneU, &modello.lblPosizioneR})
        nome->colore = colore;
}

} // namespace

void Tavolo::RicevoFineMano(std::string_view payload)
{
    Gestore(posizioneRicevoFineMano, [&] {
        m_vista.SvuotaLog();
        // Payload byte 1 is the closing seat. Byte 2 is 1 when the hand ended with a closing.
        const std::int32_t chiude = ByteDati(payload, 1);
        const bool chiusura = ByteDati(payload, 2) == 1;
        m_modello.lblAzione.scrivi(testiTavolo::laManoETerminata);

        m_modello.imgGiocaL.visibile = false;
        m_modello.imgGiocaU.visibile = false;
        m_modello.imgGiocaR.visibile = false;
        ColoraNomi(m_modello, bianco);
        m_modello.shPosizioneSfondo = nero;
        m_modello.lblTurno.testo.clear();
        m_modello.lblFase.testo.clear();

        if (chiusura) {
            // Any seat other than the viewer's or the partner's counts as the opponents',
            // including a seat number outside 1..4.
            const bool noi = chiude == m_stato.PosizioneMia || chiude == m_stato.PosizioneCompagno;
            (noi ? m_stato.ChiusuraNoi : m_stato.ChiusuraLoro) = true;
            m_modello.imgChiusura[noi ? 0 : 1].visibile = true;
        }

        Messaggio(testiTavolo::laManoETerminataAvviso, 64, 1000);
        m_ambiente.attese.Pausa(1100);

        CalcolaPunteggioNoi(m_stato);
        CalcolaPunteggioLoro(m_stato);
        m_stato.TotaleNoi += m_stato.Punteggio[0].TotaleMano;
        m_stato.TotaleLoro += m_stato.Punteggio[1].TotaleMano;

        const std::int32_t Durata = m_partita.Durata;
        // The last hand returns early, so the dealing seats do not move on and
        // RicevoReadyToContinue is not called.
        if (m_stato.ManoCorrente == Durata) {
            Messaggio(testiTavolo::laPartitaETerminata, 48, 1000);
            m_ambiente.attese.Pausa(1100);
            m_stato.VictoryPointNoi = VictoryPoint(m_stato.TotaleNoi, m_stato.TotaleLoro, Durata);
            m_stato.VictoryPointLoro = VictoryPoint(m_stato.TotaleLoro, m_stato.TotaleNoi, Durata);
            m_ambiente.finestre.MostraPunteggio(m_stato, Durata);
            m_ambiente.attese.Pausa(600);
            MostraTotali();
            return;
        }

        m_ambiente.finestre.MostraPunteggio(m_stato, Durata);
        m_ambiente.attese.Pausa(1000);
        // Red names until the first turn of the next hand repaints them.
        m_modello.shPosizioneSfondo = nero;
        ColoraNomi(m_modello, rosso);
        MostraTotali();
        PassaLaDistribuzione(m_stato, m_partita.NumGiocatori);
        RicevoReadyToContinue();
    });
}

} // namespace zarvo
