#pragma once

#include <span>

namespace zarvo {

// A player's strength as Glickman's Glicko-2 system keeps it ("Example of
// the Glicko-2 system", 2012), on the rating scale: a new player is 1500,
// with a deviation of 350 and a volatility of 0.06.
struct Glicko2
{
    double rating = 1500.0;
    double deviazione = 350.0;
    double volatilita = 0.06;
};

// The system constant: how much the volatility may change in one period.
inline constexpr double tauGlicko2 = 0.5;
// Where the volatility's iteration stops.
inline constexpr double epsilonGlicko2 = 0.000001;

// One game of the period against one opponent, as the opponent stood at
// the start of the period: a score of 1 for a win, 0.5 a draw, 0 a loss.
struct IncontroGlicko2
{
    double rating = 1500.0;
    double deviazione = 350.0;
    double punteggio = 0.0;
};

// The player at the end of a rating period in which he played those games,
// by the paper's steps 2 to 8; with no game, only his deviation grows, by
// the volatility.
Glicko2 AggiornaGlicko2(
    const Glicko2& prima, std::span<const IncontroGlicko2> incontri, double tau = tauGlicko2);
// The player after that many periods without a game: each one grows his
// deviation as AggiornaGlicko2 with no game does, all at once.
Glicko2 InattivoGlicko2(const Glicko2& prima, int periodi);

} // namespace zarvo
