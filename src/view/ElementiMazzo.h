#pragma once

#include "ModelloTavolo.h"

#include <string_view>

namespace zarvo {

// The card pictures by the element names of the KDE card decks Zarvo draws
// with ("10_heart", "queen_spade", "red_back"): the one table of them that
// the viewer's deck and the page's sheet both read.
//
// Faces 1..54 in the order of ilCarte: each suit's ace to king (hearts,
// diamonds, clubs, spades), then the black joker (53) and the red one (54),
// as card codes 53 and 107 show the black joker and 54 and 108 the red.
// Backs: 1 red, 2 blue. Empty for any other number.
std::string_view ElementoFaccia(int indice);
std::string_view ElementoDorso(int indice);
// The element a card's picture shows; empty for a picture that is no card.
std::string_view ElementoFigura(const Figura& figura);

} // namespace zarvo
