#pragma once

#include "StatoGioco.h"

#include <vector>

namespace zarvo {

class AmbienteSenzaFinestre;
struct Partita;

// One end-of-hand move that reached its scoring, as a headless replay met it:
// the table when the move started, before scoring, then the hand's scores and
// the match totals.
struct FineManoRegistrata
{
    std::int32_t mano = 0;
    StatoGioco tavolo;
    std::array<PunteggioSquadra, 2> punteggio;
    std::int32_t totaleNoi = 0;
    std::int32_t totaleLoro = 0;
};

struct EsitoReplay
{
    // PosizioneMia once the table was loaded; 0 when the game has no move.
    std::int32_t posizioneIniziale = 0;
    std::vector<FineManoRegistrata> fini;
    // The match's last hand was scored, and its victory points worked out.
    bool ultimaManoFinita = false;
    // A suspension move stopped the replay.
    bool sospeso = false;
};

// Loads the table and runs every move of an analysed game with no window and
// no waits, as the viewer does in fast mode, until the moves run out or a
// suspension stops it.
EsitoReplay Riproduci(Partita& partita, StatoGioco& stato, AmbienteSenzaFinestre& esterno);

} // namespace zarvo
