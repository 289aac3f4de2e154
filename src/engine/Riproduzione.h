#pragma once

#include "game/StatoGioco.h"

#include <limits>
#include <string_view>
#include <vector>

namespace zarvo {

class AmbienteSenzaFinestre;
class Sessione;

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

// Loads the table for the user named and runs every move of the session's
// analysed game with no window and no waits, as the viewer does in fast mode,
// until the moves run out, a suspension stops it or move ultimaMossa is
// taken. The session must have been made on the outside given here.
EsitoReplay Riproduci(Sessione& sessione, std::string_view NomeUtente, const AmbienteSenzaFinestre& esterno,
    std::int32_t ultimaMossa = std::numeric_limits<std::int32_t>::max());

} // namespace zarvo
