#pragma once

#include "game/StatoGioco.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace zarvo {

// The table of a game state as the headless tool and the web page give it:
// the stock, the discards, both wells, the four hands from the viewer's
// chair round, and both sides' melds, every card by its code.
nlohmann::json Fotografia(const StatoGioco& stato);

// Where a replay stands: the move, the hand, the match totals and the
// table after that move, in the form of Fotografia.
nlohmann::json Posizione(std::int32_t mossa, const StatoGioco& stato);

} // namespace zarvo
