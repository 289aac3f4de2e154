/*
 * Builds the data of the match summary from scored hands and from a review's marks. colonne turns
 * each hand's per-side score to the viewer's point of view and sums it into a closing match
 * column, victoryPoint reads the last hand, and RigheRilievi counts marks by kind, player and
 * requested hand.
 */
#include "RiepilogoMani.h"

#include <algorithm>

namespace zarvo {

namespace {

// Adds each item of one hand's side score to the running match score, field by field.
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

std::vector<ColonnaRiepilogo> RiepilogoMani::colonne(std::int32_t PosizioneMia) const
{
    std::vector<ColonnaRiepilogo> elenco;
    ColonnaRiepilogo partita;
    for (const ManoSegnata& mano : m_mani) {
        elenco.push_back({mano.numero, DalPuntoDiVista(mano.perLato, PosizioneMia),
            DalPuntoDiVista(mano.totalePerLato, PosizioneMia)});
        // Sums the already rotated column, so the match column faces the viewer the same way as
        // the hands.
        for (std::size_t lato = 0; lato < 2; ++lato)
            somma(partita.punteggio[lato], elenco.back().punteggio[lato]);
        // The match totals are the last hand's totals, not a sum of them.
        partita.totale = elenco.back().totale;
    }
    // With no hands the list stays empty rather than holding a lone match column of zeros.
    if (!elenco.empty())
        elenco.push_back(partita);
    return elenco;
}

std::optional<std::array<std::int32_t, 2>> RiepilogoMani::victoryPoint(std::int32_t PosizioneMia) const
{
    // No victory points until the last hand carries them.
    if (m_mani.empty() || !m_mani.back().victoryPoint)
        return std::nullopt;
    return DalPuntoDiVista(*m_mani.back().victoryPoint, PosizioneMia);
}

std::vector<RigaRilievi> RigheRilievi(const Revisione& revisione, const std::vector<std::int32_t>& mani)
{
    std::vector<RigaRilievi> righe;
    const std::vector<ConteggioGiocatore> giocatori = revisione.Conteggi();
    // Kinds form the outer loop, so the rows come grouped by kind: 4 kinds and 2 players give 8
    // rows, both players of the first kind first.
    for (const TipoRilievo tipo : {TipoRilievo::ScartoRegalato, TipoRilievo::ScartoUsato,
             TipoRilievo::MattaScartata, TipoRilievo::ChiusoConCarte}) {
        for (const ConteggioGiocatore& giocatore : giocatori) {
            RigaRilievi riga {tipo, giocatore.nome, std::vector<int>(mani.size()), 0};
            for (const Rilievo& rilievo : revisione.rilievi) {
                if (rilievo.tipo != tipo || rilievo.giocatore != giocatore.nome)
                    continue;
                // Marks from hands not asked for are dropped; with mani {3, 5}, a mark in hand 5
                // counts in perMano[1].
                const auto mano = std::find(mani.begin(), mani.end(), rilievo.mano);
                if (mano == mani.end())
                    continue;
                ++riga.perMano[static_cast<std::size_t>(mano - mani.begin())];
                ++riga.totale;
            }
            righe.push_back(std::move(riga));
        }
    }
    return righe;
}

} // namespace zarvo
