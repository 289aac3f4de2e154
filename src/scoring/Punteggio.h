#pragma once

#include "game/StatoGioco.h"

#include <cstdint>
#include <initializer_list>

namespace zarvo {

// Points of one card by its rank: 3..7 five, 8..K ten, Ace 15, 2 twenty, joker 30.
int PuntiCarta(Carta carta);

// Slots 1..n of a meld form a clean burraco: no joker, and a 2 only in its
// own place at the low end of a run (..4 3 2 or ..3 2 A of its suit).
bool BurracoPulito(const GrigliaGiochi& giochi, int gioco, int n);
// Slots 1..n of a meld hold seven natural cards in a row; a 2 counts as
// natural only where the end of a run puts it in its own place.
bool BurracoSemipulito(const GrigliaGiochi& giochi, int gioco, int n);

// One side's score of a hand from its melds, its two flags and the hands its
// players still hold (a null hand is a place nobody sits at).
PunteggioSquadra CalcolaPunteggio(
    const GrigliaGiochi& giochi, bool chiusura, bool pozzettoPreso, std::initializer_list<const Mazzo*> mani);
// The viewer's side into Punteggio[0], the opposing side into Punteggio[1].
void CalcolaPunteggioNoi(StatoGioco& stato);
void CalcolaPunteggioLoro(StatoGioco& stato);

// The victory points, 0..20, of the side whose match total is the first
// argument; the two sides' points add up to 20.
int VictoryPoint(std::int32_t propri, std::int32_t altri, std::int32_t mani);

} // namespace zarvo
