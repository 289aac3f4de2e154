#pragma once

#include <cstdint>

// The simulator's own view of the card codes, kept apart from the reader's
// helpers so that a fault in one cannot hide the same fault in the other.
namespace zarvo::sim {

using Carta = std::uint8_t;

constexpr int carteTotali = 108;
constexpr int rangoJolly = 14;

constexpr int codiceNelPrimoMazzo(Carta carta)
{
    return carta > 54 ? carta - 54 : carta;
}

constexpr bool isJolly(Carta carta)
{
    return codiceNelPrimoMazzo(carta) >= 53;
}

// 1 = ace .. 13 = king, 14 = joker.
constexpr int rango(Carta carta)
{
    const int codice = codiceNelPrimoMazzo(carta);
    return codice >= 53 ? rangoJolly : (codice - 1) % 13 + 1;
}

// 1..4, 0 for a joker.
constexpr int seme(Carta carta)
{
    const int codice = codiceNelPrimoMazzo(carta);
    return codice >= 53 ? 0 : (codice - 1) / 13 + 1;
}

constexpr bool isDue(Carta carta)
{
    return rango(carta) == 2;
}

// Jokers and 2s may stand for any card.
constexpr bool puoEssereMatta(Carta carta)
{
    return isJolly(carta) || isDue(carta);
}

constexpr int puntiCarta(Carta carta)
{
    switch (rango(carta)) {
    case 1:
        return 15;
    case 2:
        return 20;
    case rangoJolly:
        return 30;
    default:
        return rango(carta) >= 8 ? 10 : 5;
    }
}

} // namespace zarvo::sim
