/*
 * Names the deck pictures by card number. Faces come from a table of 55 strings built once, while
 * backs and table markers come from switches. ElementoFigura picks the face or back lookup by a
 * picture's list. Every lookup gives an empty result for a number or list it does not cover, so
 * callers can test for empty instead of checking the range first.
 */
#include "ElementiMazzo.h"

#include <array>
#include <string>

namespace zarvo {

namespace {

constexpr int jollyNero = 53;
constexpr int jollyRosso = 54;

// Slot 0 stays empty, and slots 1..52 get their value and suit from the index. Index 23 gives
// value (22 % 13) + 1 = 10 and suit 22 / 13 = 1, so "10_diamond". Index 12 gives value 12, which
// is figure[1], so "queen_heart".
std::array<std::string, jollyRosso + 1> faccePerIndice()
{
    const char* const semi[] = {"heart", "diamond", "club", "spade"};
    const char* const figure[] = {"jack", "queen", "king"};
    std::array<std::string, jollyRosso + 1> nomi;
    for (int indice = 1; indice < jollyNero; ++indice) {
        const int valore = (indice - 1) % 13 + 1;
        nomi[static_cast<std::size_t>(indice)]
            = (valore > 10 ? std::string(figure[valore - 11]) : std::to_string(valore)) + '_'
            + semi[(indice - 1) / 13];
    }
    nomi[jollyNero] = "black_jocker";
    nomi[jollyRosso] = "red_jocker";
    return nomi;
}

} // namespace

std::string_view ElementoFaccia(int indice)
{
    // Built on the first call only. The views returned point into this static array and stay valid
    // for the rest of the program.
    static const std::array<std::string, jollyRosso + 1> nomi = faccePerIndice();
    return indice >= 1 && indice <= jollyRosso ? std::string_view(nomi[static_cast<std::size_t>(indice)])
                                               : std::string_view();
}

std::string_view ElementoDorso(int indice)
{
    switch (indice) {
    case 1:
        return "red_back";
    case 2:
        return "blue_back";
    default:
        return {};
    }
}

std::string_view ElementoFigura(const Figura& figura)
{
    switch (figura.elenco) {
    case Figura::Elenco::Faccia:
        return ElementoFaccia(figura.indice);
    case Figura::Elenco::Dorso:
        return ElementoDorso(figura.indice);
    default:
        return {};
    }
}

const char* NomeElencoFigura(Figura::Elenco elenco)
{
    switch (elenco) {
    case Figura::Elenco::Faccia:
        return "face";
    case Figura::Elenco::Dorso:
        return "back";
    case Figura::Elenco::Varie:
        return "various";
    case Figura::Elenco::TurnoGiocatore:
        return "turn";
    case Figura::Elenco::Burraco:
        return "burraco";
    case Figura::Elenco::Pozzetto:
        return "pozzetto";
    case Figura::Elenco::Chiusura:
        return "closing";
    case Figura::Elenco::Nessuna:
        break;
    }
    return "none";
}

std::string ElementoSegno(const Figura& figura)
{
    switch (figura.elenco) {
    case Figura::Elenco::TurnoGiocatore:
    case Figura::Elenco::Burraco:
    case Figura::Elenco::Pozzetto:
    case Figura::Elenco::Chiusura:
        return NomeElencoFigura(figura.elenco);
    case Figura::Elenco::Varie:
        // A marker of ilVarie number 3 gives "various_3"; the number is appended without any range
        // check.
        return std::string(NomeElencoFigura(figura.elenco)) + "_" + std::to_string(figura.indice);
    default:
        return {};
    }
}

std::string ElementoIconaLog(int icona)
{
    constexpr int icone = 8;
    return icona >= 1 && icona <= icone ? "log_" + std::to_string(icona) : std::string();
}

} // namespace zarvo
