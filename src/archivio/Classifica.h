#pragma once

#include "Deposito.h"
#include "stats/Glicko2.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarvo {

// One player's row of the ranking of some games.
struct RigaClassifica
{
    int posizione = 0; // 1 for the highest rating
    std::string nome; // Windows-1252, as his most recent game spells it
    Glicko2 valutazione;
    int partite = 0;
    int vinte = 0;
    int pari = 0;
    int perse = 0;
    std::int64_t victoryPointFatti = 0;
    std::int64_t victoryPointSubiti = 0;
};

// Where a player stood at the end of a day: the days he played, and the
// last day of the games ranked.
struct PuntoClassifica
{
    std::string giorno; // YYYY-MM-DD, local
    double rating = 0;
    double deviazione = 0;
};

struct Classifica
{
    // By rating, the highest first, then by name.
    std::vector<RigaClassifica> righe;
    // Each row's player's rating over time, in the same order.
    std::vector<std::vector<PuntoClassifica>> storie;
};

// The Glicko-2 ranking of the players of the games given. Each calendar
// day (local time, by the date the library keeps) is one rating period,
// from the first game's day to the last game's: the same games always give
// the same table, whatever today is. A match counts as one game against each
// opposing player, the same for both partners, won, drawn or lost by the
// sides' victory points; a match that did not get to them does not count.
// Names are matched ignoring case; a name on both sides of a match (or an
// empty one) plays no one there.
Classifica CalcolaClassifica(std::span<const RigaArchivio> partite);

// The columns of the ranking after its rank and name, as the headless
// tool's table and JSON and the library's window show them.
struct ColonnaClassifica
{
    const char* chiave; // the JSON member
    const char* titolo; // Italian; the catalogue has it under "ColonneClassifica"
    const char* descrizione; // Italian, for a tooltip
    std::string (*valore)(const RigaClassifica&); // as shown, and as the JSON's number
};

std::span<const ColonnaClassifica> ColonneClassifica();

} // namespace zarvo
