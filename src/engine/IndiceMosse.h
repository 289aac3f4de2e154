#pragma once

#include <cstdint>
#include <vector>

namespace zarvo {

struct Partita;

// Where turns and hands begin in a game's moves, read from the move codes
// alone: a turn begins once its turn move is taken, a hand at the start and
// once the end of the previous hand is taken, up to the match's length. Positions count moves taken, 0 before
// the first.
class IndiceMosse
{
public:
    IndiceMosse() = default;
    explicit IndiceMosse(const Partita& partita);

    const std::vector<std::int32_t>& iniziMano() const { return m_iniziMano; }
    // Whether a hand has ended by this position, so that its score can be shown again.
    bool ManoFinita(std::int32_t mossa) const { return m_primaFineMano > 0 && m_primaFineMano <= mossa; }
    // The nearest start strictly before or after a position; 0 and the last
    // move stand in when there is none.
    std::int32_t TurnoPrecedente(std::int32_t mossa) const;
    std::int32_t TurnoSuccessivo(std::int32_t mossa) const;
    std::int32_t ManoPrecedente(std::int32_t mossa) const;
    std::int32_t ManoSuccessiva(std::int32_t mossa) const;

private:
    std::int32_t precedente(const std::vector<std::int32_t>& inizi, std::int32_t mossa) const;
    std::int32_t successivo(const std::vector<std::int32_t>& inizi, std::int32_t mossa) const;

    std::int32_t m_ultima = 0;
    std::int32_t m_primaFineMano = 0;
    std::vector<std::int32_t> m_iniziTurno;
    std::vector<std::int32_t> m_iniziMano;
};

} // namespace zarvo
