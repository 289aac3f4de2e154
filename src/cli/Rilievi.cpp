#include "Rilievi.h"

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
            testo += (testo.empty() ? "Mano " : "\nMano ") + std::to_string(mano) + '\n';
        }
        testo += Cp1252ToUtf8(TestoRilievo(rilievo)) + '\n';
    }
    if (revisione.rilievi.empty())
        testo += "Nessuna segnalazione.\n";

    struct Colonna
    {
        const char* titolo;
        int ConteggioRilievi::*campo;
    };
    static constexpr std::array<Colonna, 7> colonne = {{
        {"Scarti", &ConteggioRilievi::scarti},
        {"Regalati", &ConteggioRilievi::scartiRegalati},
        {"Carte regalate", &ConteggioRilievi::carteRegalate},
        {"Usati", &ConteggioRilievi::scartiUsati},
        {"Matte", &ConteggioRilievi::matteScartate},
        {"Chiusi in mano", &ConteggioRilievi::chiusoConCarte},
        {"Punti in mano", &ConteggioRilievi::puntiInMano},
    }};
    const std::vector<ConteggioGiocatore> conteggi = revisione.Conteggi();
    std::size_t larghezza = std::string_view("Giocatore").size();
    for (const ConteggioGiocatore& giocatore : conteggi)
        larghezza = std::max(larghezza, caratteri(Cp1252ToUtf8(giocatore.nome)));
    const auto aSinistra
        = [&](const std::string& parola) { return parola + std::string(larghezza - caratteri(parola), ' '); };
    testo += '\n' + aSinistra("Giocatore");
    for (const Colonna& colonna : colonne)
        testo += std::string("  ") + colonna.titolo;
    testo += '\n';
    for (const ConteggioGiocatore& giocatore : conteggi) {
        testo += aSinistra(Cp1252ToUtf8(giocatore.nome));
        for (const Colonna& colonna : colonne) {
            char cella[32];
            std::snprintf(cella, sizeof cella, "  %*d",
                static_cast<int>(std::string_view(colonna.titolo).size()),
                giocatore.conteggio.*colonna.campo);
            testo += cella;
        }
        testo += '\n';
    }
    return testo;
}

} // namespace zarvo
