#pragma once

#include <optional>

namespace zarvo::sim {

class Tavolo;

// One team's result of a hand, by Burraco's rules. The two penalties are
// kept as positive numbers and subtracted in the total.
struct PunteggioSquadra
{
    int carteScese = 0;
    int burrachiPuliti = 0;
    int burrachiSporchi = 0;
    int chiusura = 0;
    int pozzettoNonPreso = 0;
    int carteRimaste = 0;
    int totaleMano = 0;
};

PunteggioSquadra calcolaPunteggio(const Tavolo& tavolo, int squadra);

// Victory points (0..20) of the team with the first total; nothing for a
// match length without a scale (only 2, 3 and 4 hands have one).
std::optional<int> victoryPoint(int totalePropri, int totaleAltri, int numeroMani);

} // namespace zarvo::sim
