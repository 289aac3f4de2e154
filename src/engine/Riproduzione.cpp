#include "Riproduzione.h"

#include "AmbienteSenzaFinestre.h"
#include "Tavolo.h"
#include "log/Partita.h"

namespace zarvo {

namespace {

bool prossimaFineMano(const Partita& partita, const StatoGioco& stato)
{
    const int prossima = stato.MossaCorrente + 1;
    return prossima >= 1 && prossima <= partita.NumMosse() && partita.Mosse(prossima).front() == '3';
}

} // namespace

EsitoReplay Riproduci(Partita& partita, StatoGioco& stato, AmbienteSenzaFinestre& esterno)
{
    EsitoReplay esito;
    if (partita.NumMosse() < 1)
        return esito;
    ModelloTavolo modello;
    Tavolo tavolo(partita, stato, modello, esterno.ambiente());
    tavolo.Carica();
    esito.posizioneIniziale = stato.PosizioneMia;

    for (;;) {
        const bool fineMano = prossimaFineMano(partita, stato);
        FineManoRegistrata fine;
        if (fineMano) {
            fine.mano = stato.ManoCorrente;
            fine.tavolo = stato;
        }
        const int segnate = tavolo.ManiSegnate();
        if (tavolo.Step() == Tavolo::nessunaMossa)
            break;
        // An end-of-hand move that failed before its scoring scored nothing.
        if (fineMano && tavolo.ManiSegnate() > segnate) {
            fine.punteggio = stato.Punteggio;
            fine.totaleNoi = stato.TotaleNoi;
            fine.totaleLoro = stato.TotaleLoro;
            esito.ultimaManoFinita = esito.ultimaManoFinita || fine.mano == partita.Durata;
            esito.fini.push_back(std::move(fine));
        }
        if (esterno.programmaTerminato()) {
            esito.sospeso = true;
            break;
        }
    }
    return esito;
}

} // namespace zarvo
