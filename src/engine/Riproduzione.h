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

// Hears every move a headless replay takes: before it, on the table the
// previous move left, and after it, with whether it ran to the end; then
// once more where the replay stopped.
class AscoltoMosse
{
public:
    virtual ~AscoltoMosse() = default;
    virtual void PrimaDellaMossa(const Sessione& sessione, std::int32_t mossa) = 0;
    virtual void DopoLaMossa(const Sessione& sessione, std::int32_t mossa, bool riuscita) = 0;
    virtual void FineReplay(const Sessione& sessione) = 0;
};

// Loads the table for the user named and runs every move of the session's
// analysed game with no window and no waits, as the viewer does in fast mode,
// until the moves run out, a suspension stops it or move ultimaMossa is
// taken. The session must have been made on the outside given here. A
// listener, when given, hears every move.
EsitoReplay Riproduci(Sessione& sessione, std::string_view NomeUtente, const AmbienteSenzaFinestre& esterno,
    std::int32_t ultimaMossa = std::numeric_limits<std::int32_t>::max(), AscoltoMosse* ascolto = nullptr);

} // namespace zarvo
