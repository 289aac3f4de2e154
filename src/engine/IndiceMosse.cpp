/*
 * Indexes a game's moves by where turns and hands start, built once from the move codes, and
 * answers stepping queries by binary search over those starts. The constructor fills both start
 * lists in increasing move order, which the searches need. All four public queries go through the
 * shared precedente and successivo helpers.
 */
#include "IndiceMosse.h"

#include "log/CodiceMessaggio.h"
#include "log/Partita.h"

#include <algorithm>

namespace zarvo {

IndiceMosse::IndiceMosse(const Partita& partita)
    : m_ultima(partita.NumMosse())
    , m_iniziMano {0}
{
    std::int32_t finiMano = 0;
    for (std::int32_t n = 1; n <= m_ultima; ++n) {
        const int codice = static_cast<unsigned char>(partita.Mosse(n).front());
        if (codice == +CodiceMessaggio::Token)
            m_iniziTurno.push_back(n);
        else if (codice == +CodiceMessaggio::FineSmazzata) {
            if (m_primaFineMano == 0)
                m_primaFineMano = n;
            // The end of the match's last hand starts no hand: with Durata 3, only the first two
            // ends are recorded as hand starts.
            if (++finiMano < partita.Durata)
                m_iniziMano.push_back(n);
        }
    }
}

std::int32_t IndiceMosse::precedente(const std::vector<std::int32_t>& inizi, std::int32_t mossa) const
{
    // lower_bound finds the first start not before the position, so the one before it is strictly
    // earlier: with starts {0, 40, 90}, position 90 gives 40.
    const auto dopo = std::lower_bound(inizi.begin(), inizi.end(), std::min(mossa, m_ultima + 1));
    return dopo == inizi.begin() ? 0 : *(dopo - 1);
}

std::int32_t IndiceMosse::successivo(const std::vector<std::int32_t>& inizi, std::int32_t mossa) const
{
    const auto dopo = std::upper_bound(inizi.begin(), inizi.end(), mossa);
    return dopo == inizi.end() ? m_ultima : *dopo;
}

std::int32_t IndiceMosse::TurnoPrecedente(std::int32_t mossa) const
{
    return precedente(m_iniziTurno, mossa);
}

std::int32_t IndiceMosse::TurnoSuccessivo(std::int32_t mossa) const
{
    return successivo(m_iniziTurno, mossa);
}

std::int32_t IndiceMosse::ManoPrecedente(std::int32_t mossa) const
{
    return precedente(m_iniziMano, mossa);
}

std::int32_t IndiceMosse::ManoSuccessiva(std::int32_t mossa) const
{
    return successivo(m_iniziMano, mossa);
}

} // namespace zarvo
