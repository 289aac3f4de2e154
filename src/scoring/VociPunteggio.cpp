/*
 * Builds the one table of a hand's seven score items, each pairing a name, a caption marked for
 * translation, a pointer to a member of PunteggioSquadra and a sign that mostrato applies.
 */
#include "VociPunteggio.h"

#include <array>

namespace zarvo {

std::span<const VocePunteggio> VociPunteggio()
{
    // A function-local static constexpr array, built at compile time, so the span returned stays
    // valid for the whole run. Only PozzettoNonPreso and CarteRimaste carry -1.
    static constexpr std::array<VocePunteggio, 7> voci {{
        {"CarteScese", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Carte scese"),
            &PunteggioSquadra::CarteScese, 1},
        {"BurrachiPuliti", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Burrachi puliti"),
            &PunteggioSquadra::BurrachiPuliti, 1},
        {"BurrachiSporchi", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Burrachi sporchi"),
            &PunteggioSquadra::BurrachiSporchi, 1},
        {"Chiusura", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Chiusura"), &PunteggioSquadra::Chiusura, 1},
        {"PozzettoNonPreso", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Pozzetto non preso"),
            &PunteggioSquadra::PozzettoNonPreso, -1},
        {"CarteRimaste", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Carte rimaste in mano"),
            &PunteggioSquadra::CarteRimaste, -1},
        {"TotaleMano", ZARVO_DA_TRADURRE("zarvo::StilePunteggio", "Totale Mano"),
            &PunteggioSquadra::TotaleMano, 1},
    }};
    return voci;
}

} // namespace zarvo
