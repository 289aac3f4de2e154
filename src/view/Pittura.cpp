/*
 * Turns the table model into the lists and boxes a painter reads: labels and non-card pictures
 * with their names and stacking keys, a label's text box, the stock bar's fill and the visible
 * rows of the move grid. Each function only reads the ModelloTavolo it is given. The returned
 * pointers point into that model, so they are valid only while it lives.
 */
#include "Pittura.h"

#include "base/Arrotonda.h"

#include <algorithm>

namespace zarvo {

std::array<EtichettaDelTavolo, 31> EtichetteDelTavolo(const ModelloTavolo& m)
{
    // The order here fixes the keys: entry i gets primaEtichetta + i, so Label1 is 1 and lblAzione
    // is 31. The entry count must match the 31 of the returned array.
    const std::pair<const char*, const Etichetta*> tutte[] = {
        {"Label1", &m.Label1},
        {"Label2", &m.Label2},
        {"Label3", &m.Label3},
        {"Label4", &m.Label4},
        {"lblSmazzata", &m.lblSmazzata},
        {"lblSmazzataOmbra", &m.lblSmazzataOmbra},
        {"lblDi", &m.lblDi},
        {"lblSmazzate", &m.lblSmazzate},
        {"lblSmazzateOmbra", &m.lblSmazzateOmbra},
        {"lblTurno", &m.lblTurno},
        {"lblFase", &m.lblFase},
        {"lblPunti", &m.lblPunti},
        {"lblScore", &m.lblScore},
        {"lblScoreOmbra", &m.lblScoreOmbra},
        {"lblScoreTavolo1", &m.lblScoreTavolo[0]},
        {"lblScoreTavolo2", &m.lblScoreTavolo[1]},
        {"lblTallone", &m.lblTallone},
        {"lblCarte", &m.lblCarte},
        {"lblCarteL", &m.lblCarteL},
        {"lblCarteU", &m.lblCarteU},
        {"lblCarteR", &m.lblCarteR},
        {"lblPosL", &m.lblPosL},
        {"lblPosU", &m.lblPosU},
        {"lblPosR", &m.lblPosR},
        {"lblPosizione", &m.lblPosizione},
        {"lblPosizioneL", &m.lblPosizioneL},
        {"lblPosizioneU", &m.lblPosizioneU},
        {"lblPosizioneR", &m.lblPosizioneR},
        {"lblTopTallone", &m.lblTopTallone},
        {"lblDumpTallone", &m.lblDumpTallone},
        {"lblAzione", &m.lblAzione},
    };
    std::array<EtichettaDelTavolo, 31> etichette {};
    for (std::size_t i = 0; i < etichette.size(); ++i)
        etichette[i] = {tutte[i].first, tutte[i].second, chiaviTavolo::primaEtichetta + static_cast<int>(i)};
    return etichette;
}

std::vector<FiguraDelTavolo> FigureDelTavolo(const ModelloTavolo& m)
{
    std::vector<FiguraDelTavolo> figure {
        {"imgMano", 0, &m.imgMano, chiaviTavolo::mano},
        {"imgGiocaL", 0, &m.imgGiocaL, chiaviTavolo::primoSegnoTurno},
        {"imgGiocaU", 0, &m.imgGiocaU, chiaviTavolo::primoSegnoTurno + 1},
        {"imgGiocaR", 0, &m.imgGiocaR, chiaviTavolo::primoSegnoTurno + 2},
    };
    for (int lato = 0; lato < 2; ++lato) {
        const auto i = static_cast<std::size_t>(lato);
        // The keys interleave the sides: burraco 1210 and 1211, pozzetto 1212 and 1213, chiusura
        // 1214 and 1215. The push order is therefore not the key order.
        figure.push_back({"imgBurraco", lato, &m.imgBurraco[i], chiaviTavolo::primoIndicatore + lato});
        figure.push_back({"imgPozzetto", lato, &m.imgPozzetto[i], chiaviTavolo::primoIndicatore + 2 + lato});
        figure.push_back({"imgChiusura", lato, &m.imgChiusura[i], chiaviTavolo::primoIndicatore + 4 + lato});
    }
    for (std::size_t j = 0; j < m.imgBurracoGioco.size(); ++j) {
        const int numero = static_cast<int>(j);
        // Marker j gets primoMarcatoreNoi + j, so the template (j = 0) comes first.
        figure.push_back(
            {"imgBurracoGioco", numero, &m.imgBurracoGioco[j], chiaviTavolo::primoMarcatoreNoi + numero});
    }
    for (std::size_t j = 0; j < m.imgBurracoGiocoAvversario.size(); ++j) {
        const int numero = static_cast<int>(j);
        figure.push_back({"imgBurracoGiocoAvversario", numero, &m.imgBurracoGiocoAvversario[j],
            chiaviTavolo::primoMarcatoreLoro + numero});
    }
    // Sorting puts side 1's burraco (1211) before side 0's pozzetto (1212). A stable sort keeps
    // the push order for any equal keys.
    std::stable_sort(figure.begin(), figure.end(),
        [](const FiguraDelTavolo& a, const FiguraDelTavolo& b) { return a.chiave < b.chiave; });
    return figure;
}

Rettangolo RiquadroDelTesto(const Etichetta& etichetta)
{
    const Rettangolo& posto = etichetta.posto;
    // Each field is rounded on its own, so the right edge is round(left) + round(width).
    Rettangolo riquadro {static_cast<double>(arrotonda(posto.left)),
        static_cast<double>(arrotonda(posto.top)), static_cast<double>(arrotonda(posto.width)),
        static_cast<double>(arrotonda(posto.height))};
    // A 100 by 20 box with a border becomes 96 by 18, moved 2 right and 1 down.
    if (etichetta.bordo) {
        riquadro.left += rientroBordoLati;
        riquadro.top += rientroBordoAlto;
        riquadro.width -= 2 * rientroBordoLati;
        riquadro.height -= 2 * rientroBordoAlto;
    }
    return riquadro;
}

int AltezzaPiena(int valore, int altezza)
{
    valore = std::clamp(valore, 0, valorePienoBarra);
    // Adding half the divisor rounds to the nearest row: a height of 50 and a value of 30 give
    // 1554 / 108 = 14.
    return (altezza * valore + valorePienoBarra / 2) / valorePienoBarra;
}

std::array<int, 2> ColonneLog(const ModelloTavolo& modello)
{
    // A positive first width means the layout has already given the columns.
    if (modello.colonneLog[0] > 0)
        return modello.colonneLog;
    return {grigliaLog::colonnaIcone, static_cast<int>(modello.MSFGLog.width) - grigliaLog::colonnaIcone};
}

std::size_t PrimaRigaLog(const ModelloTavolo& modello)
{
    // An empty grid gives row 0 rather than wrapping below zero.
    return modello.righeLog.empty() ? 0 : modello.righeLog.size() - 1;
}

std::size_t RigheLogMostrate(const ModelloTavolo& modello, std::size_t prima, int altezza)
{
    // A prima beyond the last row leaves 0 remaining rather than underflowing.
    const std::size_t restanti = modello.righeLog.size() - std::min(prima, modello.righeLog.size());
    // Partial rows count: a height of 40 gives (40 + 17) / 18 = 3. A negative height gives 0.
    const auto entrano = static_cast<std::size_t>(std::max(0, (altezza + grigliaLog::altezzaRiga - 1)))
        / grigliaLog::altezzaRiga;
    return std::min(restanti, entrano);
}

} // namespace zarvo
