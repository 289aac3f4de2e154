#pragma once

#include "game/StatoGioco.h"

#include <array>
#include <optional>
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
    // At an end of hand, after its scoring, with the state the score window reads.
    void registra(const StatoGioco& stato, int Durata);
    void svuota();

    bool vuoto() const { return m_mani.empty(); }
    // One column per finished hand, then the match: every item summed, the last totals.
    std::vector<ColonnaRiepilogo> colonne(std::int32_t PosizioneMia) const;
    // Once the last hand has ended.
    std::optional<std::array<std::int32_t, 2>> victoryPoint(std::int32_t PosizioneMia) const;

private:
    struct Mano
    {
        int numero;
        std::array<PunteggioSquadra, 2> perLato;
        std::array<std::int32_t, 2> totalePerLato;
    };

    std::vector<Mano> m_mani;
    std::optional<std::array<std::int32_t, 2>> m_victoryPoint;
};

// Side 0 holds seats 1 and 3, side 1 seats 2 and 4.
inline std::size_t LatoDelSeggio(std::int32_t seggio)
{
    return seggio == 2 || seggio == 4 ? 1 : 0;
}

} // namespace zarvo
