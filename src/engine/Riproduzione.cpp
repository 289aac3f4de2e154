/*
 * Drives a whole replay with no window. It loads the table, then steps moves until ultimaMossa is
 * reached, the moves run out or the outside reports the program ended. For each end-of-hand move,
 * prossimaFineMano looks at the next move's code before it is taken, so the table can be copied
 * before scoring changes it. After the step, the session's map of scored hands decides whether
 * that hand is recorded. A listener, when given, is called before and after each move and once at
 * the end.
 */
#include "Riproduzione.h"

#include "AmbienteSenzaFinestre.h"
#include "Sessione.h"
#include "log/CodiceMessaggio.h"

namespace zarvo {

namespace {

bool prossimaFineMano(const Sessione& sessione)
{
    const Partita& partita = sessione.partita();
    // This is the move Step will take next. The range check keeps Mosse from being asked for a
    // move that does not exist: at the end, MossaCorrente equals NumMosse, so prossima falls out
    // of range and the result is false.
    const int prossima = sessione.MossaCorrente() + 1;
    return prossima >= 1 && prossima <= partita.NumMosse()
        && partita.Mosse(prossima).front() == +CodiceMessaggio::FineSmazzata;
}

} // namespace

EsitoReplay Riproduci(Sessione& sessione, std::string_view NomeUtente, const AmbienteSenzaFinestre& esterno,
    std::int32_t ultimaMossa, AscoltoMosse* ascolto)
{
    EsitoReplay esito;
    const Partita& partita = sessione.partita();
    const StatoGioco& stato = sessione.stato();
    // A game with no moves returns the default result without loading the table, so
    // posizioneIniziale stays 0.
    if (partita.NumMosse() < 1)
        return esito;
    Tavolo& tavolo = sessione.tavolo();
    sessione.Carica(NomeUtente);
    esito.posizioneIniziale = stato.PosizioneMia;

    while (sessione.MossaCorrente() < ultimaMossa) {
        const std::int32_t mossa = sessione.MossaCorrente() + 1;
        // PrimaDellaMossa is called only for moves that exist, so the last Step, the one past the
        // end, gets none.
        if (ascolto && mossa <= partita.NumMosse())
            ascolto->PrimaDellaMossa(sessione, mossa);
        const bool fineMano = prossimaFineMano(sessione);
        FineManoRegistrata fine;
        if (fineMano) {
            fine.mano = stato.ManoCorrente;
            // The state is copied before Step, because scoring the hand changes it.
            fine.tavolo = stato;
        }
        // Step has already advanced the cursor past the last move when it returns nessunaMossa.
        if (tavolo.Step() == Tavolo::nessunaMossa)
            break;
        if (ascolto)
            ascolto->DopoLaMossa(sessione, mossa, tavolo.MossaRiuscita());
        // An end-of-hand move that failed before its scoring scored nothing.
        if (fineMano && sessione.ManoSegnataDa(sessione.MossaCorrente())) {
            fine.punteggio = stato.Punteggio;
            fine.totaleNoi = stato.TotaleNoi;
            fine.totaleLoro = stato.TotaleLoro;
            // Once any recorded hand's number equals Durata, this stays true for the rest of the
            // replay.
            esito.ultimaManoFinita = esito.ultimaManoFinita || fine.mano == partita.Durata;
            esito.fini.push_back(std::move(fine));
        }
        // The check runs after each move, so the replay stops right after the move that ended the
        // program.
        if (esterno.programmaTerminato()) {
            esito.sospeso = true;
            break;
        }
    }
    if (ascolto)
        ascolto->FineReplay(sessione);
    return esito;
}

} // namespace zarvo
