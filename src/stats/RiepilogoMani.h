#pragma once

#include "review/Revisione.h"
#include "scoring/ManoSegnata.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

// One column of the match summary, as the score window would show it to the
// viewer now: index 0 the viewer's side, 1 the opposing side.
struct ColonnaRiepilogo
{
    int mano = 0; // 0 for the whole match
    std::array<PunteggioSquadra, 2> punteggio;
    std::array<std::int32_t, 2> totale {};
};

// The hands of the match in the viewer, kept by side of the table rather than
// by the viewer's side, so that the summary turns with a rotation as the
// table does.
class RiepilogoMani
{
public:
    explicit RiepilogoMani(std::vector<ManoSegnata> mani = {})
        : m_mani(std::move(mani))
    { }

    bool vuoto() const { return m_mani.empty(); }
    // One column per finished hand, then the match: every item summed, the last totals.
    std::vector<ColonnaRiepilogo> colonne(std::int32_t PosizioneMia) const;
    // Once the last hand has ended.
    std::optional<std::array<std::int32_t, 2>> victoryPoint(std::int32_t PosizioneMia) const;

private:
    std::vector<ManoSegnata> m_mani;
};

// One row of the summary for a kind of mark and a player: how many marks of
// that kind the player got in each hand shown, and in all of them.
struct RigaRilievi
{
    TipoRilievo tipo = TipoRilievo::ScartoRegalato;
    std::string giocatore; // Windows-1252
    std::vector<int> perMano; // in the order of the hands asked for
    int totale = 0;

    bool operator==(const RigaRilievi&) const = default;
};

// Every kind, in its order, for every player the review tallies, in its
// order, over the hands asked for.
std::vector<RigaRilievi> RigheRilievi(const Revisione& revisione, const std::vector<std::int32_t>& mani);

} // namespace zarvo
