#pragma once

#include "base/DaTradurre.h"
#include "game/StatoGioco.h"

#include <cstdint>
#include <span>

namespace zarvo {

// One item of a side's score of a hand, as the score window lists it: its
// name (the member of PunteggioSquadra, which the JSON forms use too), its
// Italian caption, filed for the catalogue under the score window's context,
// and its sign: the penalties are shown as the points they take away.
struct VocePunteggio
{
    const char* nome;
    const char* didascalia;
    std::int32_t PunteggioSquadra::*campo;
    int segno;

    // The item's value as every face shows it.
    std::int32_t mostrato(const PunteggioSquadra& punteggio) const { return segno * (punteggio.*campo); }
};

// The seven items of a hand, from "Carte scese" to "Totale Mano", in the
// score window's order: the one list the windows, the page and the headless
// tool show.
std::span<const VocePunteggio> VociPunteggio();

// The two rows below them: the match totals and the victory points.
inline constexpr const char* didascaliaTotalePartita
    = ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Totale Partita");
inline constexpr const char* didascaliaVictoryPoint
    = ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Victory Point");
inline constexpr const char* contestoPunteggio = "zarvo::StilePunteggio";

} // namespace zarvo
