#include "RiepilogoMani.h"

namespace zarvo {

namespace {

template<typename T>
std::array<T, 2> dalPuntoDiVista(const std::array<T, 2>& perLato, std::int32_t PosizioneMia)
{
    const std::size_t noi = LatoDelSeggio(PosizioneMia);
    return {perLato[noi], perLato[1 - noi]};
}

void somma(PunteggioSquadra& totale, const PunteggioSquadra& mano)
{
    totale.CarteScese += mano.CarteScese;
    totale.BurrachiPuliti += mano.BurrachiPuliti;
    totale.BurrachiSporchi += mano.BurrachiSporchi;
    totale.Chiusura += mano.Chiusura;
    totale.PozzettoNonPreso += mano.PozzettoNonPreso;
    totale.CarteRimaste += mano.CarteRimaste;
    totale.TotaleMano += mano.TotaleMano;
}

} // namespace

void RiepilogoMani::registra(const StatoGioco& stato, int Durata)
{
    const std::size_t noi = LatoDelSeggio(stato.PosizioneMia);
    Mano mano {stato.ManoCorrente, {}, {}};
    mano.perLato[noi] = stato.Punteggio[0];
    mano.perLato[1 - noi] = stato.Punteggio[1];
    mano.totalePerLato[noi] = stato.TotaleNoi;
    mano.totalePerLato[1 - noi] = stato.TotaleLoro;
    m_mani.push_back(mano);
    if (Durata > 0 && stato.ManoCorrente == Durata) {
        m_victoryPoint.emplace();
        (*m_victoryPoint)[noi] = stato.VictoryPointNoi;
        (*m_victoryPoint)[1 - noi] = stato.VictoryPointLoro;
    }
}

void RiepilogoMani::svuota()
{
    m_mani.clear();
    m_victoryPoint.reset();
}

std::vector<ColonnaRiepilogo> RiepilogoMani::colonne(std::int32_t PosizioneMia) const
{
    std::vector<ColonnaRiepilogo> elenco;
    ColonnaRiepilogo partita;
    for (const Mano& mano : m_mani) {
        elenco.push_back({mano.numero, dalPuntoDiVista(mano.perLato, PosizioneMia),
            dalPuntoDiVista(mano.totalePerLato, PosizioneMia)});
        for (std::size_t lato = 0; lato < 2; ++lato)
            somma(partita.punteggio[lato], elenco.back().punteggio[lato]);
        partita.totale = elenco.back().totale;
    }
    if (!elenco.empty())
        elenco.push_back(partita);
    return elenco;
}

std::optional<std::array<std::int32_t, 2>> RiepilogoMani::victoryPoint(std::int32_t PosizioneMia) const
{
    if (!m_victoryPoint)
        return std::nullopt;
    return dalPuntoDiVista(*m_victoryPoint, PosizioneMia);
}

} // namespace zarvo
