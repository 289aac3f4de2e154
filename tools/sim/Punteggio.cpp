/*
 * Scores one team's hand from the table and turns the two match totals into victory points.
 * calcolaPunteggio adds meld points and burraco bonuses, adds 100 for a closing, and subtracts 100
 * when the pozzetto was not taken plus the points of the cards left in the team's hands.
 * victoryPoint looks up the difference of the totals on a scale chosen by the number of hands.
 */
#include "Punteggio.h"

#include "Tavolo.h"

#include <array>
#include <cstdlib>

namespace zarvo::sim {

PunteggioSquadra calcolaPunteggio(const Tavolo& tavolo, int squadra)
{
    PunteggioSquadra punteggio;
    for (const Gioco& gioco : tavolo.giochi(squadra)) {
        punteggio.carteScese += gioco.punti();
        // Only burracos earn a bonus: 200 when clean, 150 when semi-clean and 100 when dirty.
        // Every meld adds its card points.
        if (!gioco.isBurraco())
            continue;
        if (gioco.isPulito())
            punteggio.burrachiPuliti += 200;
        else
            punteggio.burrachiSporchi += gioco.isSemipulito() ? 150 : 100;
    }
    punteggio.chiusura = tavolo.chiusura(squadra) ? 100 : 0;
    punteggio.pozzettoNonPreso = tavolo.pozzettoPreso(squadra) ? 0 : 100;
    // Each seat of the team counts, so with four players both partners' hands add to the penalty.
    for (int posto = 1; posto <= tavolo.numeroGiocatori(); ++posto) {
        if (Tavolo::squadraDi(posto) != squadra)
            continue;
        for (Carta carta : tavolo.mano(posto))
            punteggio.carteRimaste += puntiCarta(carta);
    }
    punteggio.totaleMano = punteggio.carteScese + punteggio.burrachiPuliti + punteggio.burrachiSporchi
        + punteggio.chiusura - punteggio.pozzettoNonPreso - punteggio.carteRimaste;
    return punteggio;
}

std::optional<int> victoryPoint(int totalePropri, int totaleAltri, int numeroMani)
{
    // Upper bound of the differences worth 10, 11, ... 19 points; above the
    // last one the winner takes 20.
    static constexpr std::array<std::array<int, 10>, 3> limiti {{
        {40, 120, 200, 300, 400, 500, 620, 740, 870, 1000},
        {50, 150, 250, 350, 500, 650, 800, 1000, 1250, 1500},
        {100, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 2000},
    }};
    if (numeroMani < 2 || numeroMani > 4)
        return std::nullopt;
    // The difference is taken in long, so that subtracting two large int totals cannot overflow.
    const long differenza = std::labs(static_cast<long>(totalePropri) - totaleAltri);
    int punti = 20;
    const auto& scala = limiti[static_cast<std::size_t>(numeroMani - 2)];
    // The first limit at or above the difference picks the points, so a difference exactly on a
    // limit counts in that band. For two hands, a difference of 40 gives 10 and 41 gives 11.
    for (std::size_t i = 0; i < scala.size(); ++i) {
        if (differenza <= scala[i]) {
            punti = 10 + static_cast<int>(i);
            break;
        }
    }
    // The losing side gets the complement: for three hands, 900 against 1500 is a difference of
    // 600, which falls at 650 and gives 15, so the team with 900 gets 5. Equal totals give 10
    // each.
    return totalePropri < totaleAltri ? 20 - punti : punti;
}

} // namespace zarvo::sim
