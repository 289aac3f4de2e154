#pragma once

#include "game/StatoGioco.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zarvo {

// Side 0 holds seats 1 and 3, side 1 seats 2 and 4.
inline std::size_t LatoDelSeggio(std::int32_t seggio)
{
    return seggio == 2 || seggio == 4 ? 1 : 0;
}

// A pair kept by side, seen from a seat: index 0 that seat's side.
template<typename T>
std::array<T, 2> DalPuntoDiVista(const std::array<T, 2>& perLato, std::int32_t PosizioneMia)
{
    const std::size_t noi = LatoDelSeggio(PosizioneMia);
    return {perLato[noi], perLato[1 - noi]};
}

// A scored hand as its score window shows it, kept by side of the table
// rather than by the viewer's side, so that it reads the same from any chair.
struct ManoSegnata
{
    int numero = 0;
    std::array<PunteggioSquadra, 2> perLato;
    std::array<std::int32_t, 2> totalePerLato {};
    // Once the last hand of the match is scored.
    std::optional<std::array<std::int32_t, 2>> victoryPoint;

    bool operator==(const ManoSegnata&) const = default;
};

// The hand the state has just scored, as its score window reads it.
ManoSegnata SegnaMano(const StatoGioco& stato, int Durata);

// The fields a score window reads (hand number, items, totals, victory
// points) as they were when the hand was scored, seen from a seat.
StatoGioco PunteggioVistoDa(const ManoSegnata& mano, std::int32_t PosizioneMia);

} // namespace zarvo
