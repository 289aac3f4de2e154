#include "ManoSegnata.h"

namespace zarvo {

ManoSegnata SegnaMano(const StatoGioco& stato, int Durata)
{
    const std::size_t noi = LatoDelSeggio(stato.PosizioneMia);
    ManoSegnata mano;
    mano.numero = stato.ManoCorrente;
    mano.perLato[noi] = stato.Punteggio[0];
    mano.perLato[1 - noi] = stato.Punteggio[1];
    mano.totalePerLato[noi] = stato.TotaleNoi;
    mano.totalePerLato[1 - noi] = stato.TotaleLoro;
    if (Durata > 0 && stato.ManoCorrente == Durata) {
        mano.victoryPoint.emplace();
        (*mano.victoryPoint)[noi] = stato.VictoryPointNoi;
        (*mano.victoryPoint)[1 - noi] = stato.VictoryPointLoro;
    }
    return mano;
}

} // namespace zarvo
