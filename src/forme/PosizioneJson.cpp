/*
 * Puts a game state into JSON. Each pile becomes an array of its cards in the pile's own order,
 * and each side's melds become an array of fourteen-slot arrays that include the empty slots.
 */
#include "PosizioneJson.h"

namespace zarvo {

namespace {

nlohmann::json carte(const Mazzo& mazzo)
{
    auto elenco = nlohmann::json::array();
    for (const Carta carta : mazzo)
        elenco.push_back(carta);
    return elenco;
}

nlohmann::json giochi(const GrigliaGiochi& griglia)
{
    auto elenco = nlohmann::json::array();
    // Melds are numbered from 1, so the loop runs over 1..conta(); a side with no melds gives an
    // empty array.
    for (int j = 1; j <= griglia.conta(); ++j)
        elenco.push_back(griglia.gioco(j));
    return elenco;
}

} // namespace

nlohmann::json Fotografia(const StatoGioco& stato)
{
    // The keys are the state's own field names.
    return {
        {"Tallone", carte(stato.Tallone)},
        {"Scarti", carte(stato.Scarti)},
        {"Pozzetto1", carte(stato.Pozzetto1)},
        {"Pozzetto2", carte(stato.Pozzetto2)},
        {"ManoMia", carte(stato.ManoMia)},
        {"ManoSinistra", carte(stato.ManoSinistra)},
        {"ManoCompagno", carte(stato.ManoCompagno)},
        {"ManoDestra", carte(stato.ManoDestra)},
        {"GiochiNoi", giochi(stato.GiochiNoi)},
        {"GiochiLoro", giochi(stato.GiochiLoro)},
    };
}

nlohmann::json Posizione(std::int32_t mossa, const StatoGioco& stato)
{
    return {
        {"move", mossa},
        {"hand", stato.ManoCorrente},
        {"TotaleNoi", stato.TotaleNoi},
        {"TotaleLoro", stato.TotaleLoro},
        {"table", Fotografia(stato)},
    };
}

} // namespace zarvo
