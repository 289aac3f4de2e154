#include "ElementiMazzo.h"

#include <array>
#include <string>

namespace zarvo {

namespace {

constexpr int jollyNero = 53;
constexpr int jollyRosso = 54;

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

} // namespace zarvo
