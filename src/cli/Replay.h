#pragma once

#include "game/StatoGioco.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zarvo {

class AmbienteSenzaFinestre;
struct EsitoReplay;
struct Partita;

// The replay as the JSON document of "zarvo-cli replay --json".
nlohmann::json ComeJson(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito,
    const AmbienteSenzaFinestre& esterno);

// The replay as a table a person reads: each hand's items for both sides,
// the match totals and the victory points.
std::string ComeTabella(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito);

// Where a replay stopped, for a person: the hand and the move, then the
// match totals there. Windows-1252.
std::string PosizioneInTabella(const Partita& partita, std::int32_t mossa, const StatoGioco& stato);

} // namespace zarvo
