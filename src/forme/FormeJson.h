#pragma once

#include "base/ErrorReport.h"
#include "base/Lingua.h"
#include "game/StatoGioco.h"
#include "review/Revisione.h"
#include "stats/Figure.h"
#include "stats/LetturaPartita.h"

#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace zarvo {

struct EsitoReplay;
struct Partita;

// Every JSON form the faces give, made once. Keys are English words in
// snake case, or the names the game's own variables have ("durata",
// "TotaleNoi", "CarteScese"); texts are UTF-8.

// The game's header: "players" in seat order, "num_players", "durata",
// "num_moves" and "viewer_seat", the seat the table is seen from.
nlohmann::json IntestazioneJson(const Partita& partita, std::int32_t viewerSeat);

// One side's items of a hand by their names (VociPunteggio), as stored: a
// penalty is the positive number of points it takes away.
nlohmann::json PunteggioSquadraJson(const PunteggioSquadra& punteggio);

// The error reports: "position", "number", "description", "parameter".
nlohmann::json SegnalazioniJson(const std::vector<Segnalazione>& segnalazioni);

// "zarvo-cli replay --json": the header, each hand that reached its scoring
// ("hand", its "table" before scoring, the items of both sides, the match
// totals), the victory points once the match is over, the reports and
// whether a suspension stopped the replay.
nlohmann::json ReplayJson(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito,
    const std::vector<Segnalazione>& segnalazioni);

// The minute a game was saved, in local time, as every list of games gives it: "2024-01-02 03:04".
std::string DataPartita(std::time_t data);

// One game read, as the statistics list it under "games" and the library
// lists it: file, date, players, hands, both sides, winner, errors.
nlohmann::json PartitaJson(const RiassuntoPartita& partita);

// The files that are no games: "file" and "error", its reason.
nlohmann::json NonLettiJson(const std::vector<FileNonLetto>& nonLetti);

// The victory points of a player game by game, as his chart plots them:
// one pair [his side's, the other side's] for each finished game of his,
// in the order of the games.
nlohmann::json SerieVictoryPointJson(
    const std::vector<RiassuntoPartita>& partite, const std::string& giocatore);

// "zarvo-cli stats --json": "games", "players" (each with its figures under
// the columns' keys and "vp_series"), "partnerships" and "unreadable".
nlohmann::json StatisticheJson(const std::vector<RiassuntoPartita>& partite,
    const std::vector<FileNonLetto>& nonLetti, const Figure& figure);

// A player's tally of marks as the members of a JSON object, every counter.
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

// One mark: "move", "hand", "player", "kind", "card", "card_text", "cards",
// "points"; given a language, also its "label" and its whole line ("text")
// in that language, as a tooltip shows them.
nlohmann::ordered_json RilievoJson(const Rilievo& rilievo, std::optional<Lingua> testi = std::nullopt);

// "zarvo-cli review --json": the "marks", then each player's tally ("players").
nlohmann::ordered_json RevisioneJson(const Revisione& revisione, std::optional<Lingua> testi = std::nullopt);

} // namespace zarvo
