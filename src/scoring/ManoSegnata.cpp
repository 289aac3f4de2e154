/*
 * Stores a scored hand by table side and reads it back from any seat. SegnaMano moves the scorer's
 * own-side values to the index of that side, and PunteggioVistoDa moves them back for the seat
 * asked.
 */
#include "ManoSegnata.h"

namespace zarvo {

ManoSegnata SegnaMano(const StatoGioco& stato, int Durata)
{
    // With PosizioneMia 2 the side is 1, so Punteggio[0] lands in perLato[1] and Punteggio[1] in
    // perLato[0].
    const std::size_t noi = LatoDelSeggio(stato.PosizioneMia);
    ManoSegnata mano;
    mano.numero = stato.ManoCorrente;
    mano.perLato[noi] = stato.Punteggio[0];
    mano.perLato[1 - noi] = stato.Punteggio[1];
    mano.totalePerLato[noi] = stato.TotaleNoi;
    mano.totalePerLato[1 - noi] = stato.TotaleLoro;
    // Victory points are kept only when a match length is set and this hand is the last one, for
    // example Durata 4 at hand 4.
    if (Durata > 0 && stato.ManoCorrente == Durata) {
        mano.victoryPoint.emplace();
        (*mano.victoryPoint)[noi] = stato.VictoryPointNoi;
        (*mano.victoryPoint)[1 - noi] = stato.VictoryPointLoro;
    }
    return mano;
}

StatoGioco PunteggioVistoDa(const ManoSegnata& mano, std::int32_t PosizioneMia)
{
    StatoGioco stato;
    stato.PosizioneMia = PosizioneMia;
    stato.ManoCorrente = mano.numero;
    stato.Punteggio = DalPuntoDiVista(mano.perLato, PosizioneMia);
    const auto totale = DalPuntoDiVista(mano.totalePerLato, PosizioneMia);
    stato.TotaleNoi = totale[0];
    stato.TotaleLoro = totale[1];
    // Without victory points, the state keeps its default values.
    if (mano.victoryPoint) {
        const auto victoryPoint = DalPuntoDiVista(*mano.victoryPoint, PosizioneMia);
        stato.VictoryPointNoi = victoryPoint[0];
        stato.VictoryPointLoro = victoryPoint[1];
    }
    return stato;
}

} // namespace zarvo
