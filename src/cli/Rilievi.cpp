#include "Rilievi.h"

#include "Parole.h"
#include "base/Cp1252.h"
#include "review/TestiRilievi.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zarvo {

namespace {

nlohmann::ordered_json rilievoJson(const Rilievo& rilievo)
{
    using nlohmann::ordered_json;
    return {
        {"move", rilievo.mossa},
        {"hand", rilievo.mano},
        {"player", Cp1252ToUtf8(rilievo.giocatore)},
        {"kind", NomeJsonRilievo(rilievo.tipo)},
        {"card", rilievo.carta ? ordered_json(*rilievo.carta) : ordered_json(nullptr)},
        {"card_text", rilievo.carta ? ordered_json(CartaInLista(*rilievo.carta)) : ordered_json(nullptr)},
        {"cards", rilievo.carte},
        {"points", rilievo.punti ? ordered_json(*rilievo.punti) : ordered_json(nullptr)},
    };
}

// Widths are in characters, not bytes: names carry accents.
std::size_t caratteri(const std::string& testo)
{
    return static_cast<std::size_t>(
        std::count_if(testo.begin(), testo.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

nlohmann::ordered_json RevisioneJson(const Revisione& revisione)
{
    auto rilievi = nlohmann::ordered_json::array();
    for (const Rilievo& rilievo : revisione.rilievi)
        rilievi.push_back(rilievoJson(rilievo));
    auto giocatori = nlohmann::ordered_json::array();
    for (const ConteggioGiocatore& giocatore : revisione.Conteggi()) {
        nlohmann::ordered_json oggetto {{"name", Cp1252ToUtf8(giocatore.nome)}};
        AggiungiConteggio(oggetto, giocatore.conteggio);
        giocatori.push_back(std::move(oggetto));
    }
    return {{"marks", std::move(rilievi)}, {"players", std::move(giocatori)}};
}

std::string RevisioneTesto(const Revisione& revisione)
{
    std::string testo;
    std::int32_t mano = 0;
    for (const Rilievo& rilievo : revisione.rilievi) {
        if (rilievo.mano != mano) {
            mano = rilievo.mano;
            testo += (testo.empty() ? "" : "\n") + std::string(Parola("Mano ", "Hand "))
                + std::to_string(mano) + '\n';
        }
        testo += Cp1252ToUtf8(TestoRilievo(rilievo)) + '\n';
    }
    if (revisione.rilievi.empty())
        testo += Parola("Nessuna segnalazione.\n", "Nothing to report.\n");

    struct Colonna
    {
        const char* titolo;
        const char* titoloInglese;
        int ConteggioRilievi::*campo;
    };
    static constexpr std::array<Colonna, 7> colonne = {{
        {"Scarti", "Discards", &ConteggioRilievi::scarti},
        {"Regalati", "Given", &ConteggioRilievi::scartiRegalati},
        {"Carte regalate", "Cards given", &ConteggioRilievi::carteRegalate},
        {"Usati", "Used", &ConteggioRilievi::scartiUsati},
        {"Matte", "Wilds", &ConteggioRilievi::matteScartate},
        {"Chiusi in mano", "Caught", &ConteggioRilievi::chiusoConCarte},
        {"Punti in mano", "Points caught", &ConteggioRilievi::puntiInMano},
    }};
    const std::vector<ConteggioGiocatore> conteggi = revisione.Conteggi();
    const std::string giocatoreTitolo = Parola("Giocatore", "Player");
    std::size_t larghezza = giocatoreTitolo.size();
    for (const ConteggioGiocatore& giocatore : conteggi)
        larghezza = std::max(larghezza, caratteri(Cp1252ToUtf8(giocatore.nome)));
    const auto aSinistra
        = [&](const std::string& parola) { return parola + std::string(larghezza - caratteri(parola), ' '); };
    testo += '\n' + aSinistra(giocatoreTitolo);
    for (const Colonna& colonna : colonne)
        testo += std::string("  ") + Parola(colonna.titolo, colonna.titoloInglese);
    testo += '\n';
    for (const ConteggioGiocatore& giocatore : conteggi) {
        testo += aSinistra(Cp1252ToUtf8(giocatore.nome));
        for (const Colonna& colonna : colonne) {
            char cella[32];
            std::snprintf(cella, sizeof cella, "  %*d",
                static_cast<int>(std::string_view(Parola(colonna.titolo, colonna.titoloInglese)).size()),
                giocatore.conteggio.*colonna.campo);
            testo += cella;
        }
        testo += '\n';
    }
    return testo;
}

} // namespace zarvo
