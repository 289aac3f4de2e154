#pragma once

#include "review/Revisione.h"

#include <nlohmann/json.hpp>
#include <string>

namespace zarvo {

// A player's tally as the members of a JSON object, shared by "review" and
// the players of "stats".
template<typename Json> void AggiungiConteggio(Json& oggetto, const ConteggioRilievi& conteggio)
{
    oggetto["discards"] = conteggio.scarti;
    oggetto["piles_given"] = conteggio.scartiRegalati;
    oggetto["pile_cards_given"] = conteggio.carteRegalate;
    oggetto["discards_used"] = conteggio.scartiUsati;
    oggetto["wild_discarded"] = conteggio.matteScartate;
    oggetto["caught"] = conteggio.chiusoConCarte;
    oggetto["caught_points"] = conteggio.puntiInMano;
}

// "zarvo-cli review --json": {"marks": [...], "players": [...]}.
nlohmann::ordered_json RevisioneJson(const Revisione& revisione);

// The same for a person: the marks hand by hand, then the tallies.
std::string RevisioneTesto(const Revisione& revisione);

} // namespace zarvo
