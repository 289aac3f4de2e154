#pragma once

#include "game/StatoGioco.h"

#include <string>

namespace zarvo {

struct EsitoReplay;
struct Partita;

// The replay as a table a person reads: each hand's items for both sides,
// the match totals and the victory points, as the score window shows them.
// Windows-1252. The JSON form is the core's (ReplayJson).
std::string ComeTabella(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito);

// Where a replay stopped, for a person: the hand and the move, then the
// match totals there. Windows-1252.
std::string PosizioneInTabella(const Partita& partita, std::int32_t mossa, const StatoGioco& stato);

} // namespace zarvo
